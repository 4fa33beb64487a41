<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ChecklistModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredito</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Válido</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Ilegível</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Não verificado</translation>
    </message>
    <message>
        <source>Reading… %1 %</source>
        <translation>Lendo… %1 %</translation>
    </message>
</context>
<context>
    <name>ChecklistWindow</name>
    <message>
        <source>Checksum List</source>
        <translation>Lista de somas de verificação</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>Mostrar apenas problemas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The list could not be read.</source>
        <translation>Não foi possível ler a lista.</translation>
    </message>
    <message>
        <source>%1 valid</source>
        <translation>%1 válidos</translation>
    </message>
    <message>
        <source>%1 invalid</source>
        <translation>%1 inválidos</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 ausentes</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>%1 ilegíveis</translation>
    </message>
    <message>
        <source>lines not understood: %1</source>
        <translation>linhas não reconhecidas: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 of %2 (%3 MB/s)</source>
        <translation>%1 de %2 (%3 MB/s)</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>%1 não verificados</translation>
    </message>
    <message>
        <source>No program is set to open folders</source>
        <translation>Nenhum programa está definido para abrir pastas</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>No file was checked: the signature does not match the list.</source>
        <translation>Nenhum arquivo foi verificado: a assinatura não corresponde à lista.</translation>
    </message>
    <message>
        <source>lines outside the signature, not used: %1</source>
        <translation>linhas fora da assinatura, não usadas: %1</translation>
    </message>
</context>
<context>
    <name>CreateListWindow</name>
    <message>
        <source>Create Checksum List</source>
        <translation>Criar lista de somas de verificação</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Procurando arquivos…</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritmo:</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Salvar como:</translation>
    </message>
    <message>
        <source>Choose where to save the list</source>
        <translation>Escolher onde salvar a lista</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save the checksum list as</source>
        <translation>Salvar a lista de somas de verificação como</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 já existe. Substituir?</translation>
    </message>
    <message>
        <source>Cancelled: no list was saved</source>
        <translation>Cancelado: nenhuma lista foi salva</translation>
    </message>
    <message>
        <source>The list could not be saved: %1</source>
        <translation>Não foi possível salvar a lista: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 (%2 MB/s)</source>
        <translation>%1 (%2 MB/s)</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Salvo como %1</translation>
    </message>
    <message>
        <source>Saved as %1 without the files that could not be read: %2</source>
        <translation>Salvo como %1 sem os arquivos que não puderam ser lidos: %2</translation>
    </message>
    <message>
        <source>Files: %1 (%2)</source>
        <translation>Arquivos: %1 (%2)</translation>
    </message>
    <message>
        <source>special files left out: %1</source>
        <translation>arquivos especiais deixados de fora: %1</translation>
    </message>
    <message>
        <source>folders that could not be read: %1</source>
        <translation>pastas que não puderam ser lidas: %1</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Checksum list</source>
        <extracomment>Name of the file type of checksum lists (SHA256SUMS, *.md5, ...) in file managers</extracomment>
        <translation>Lista de somas de verificação</translation>
    </message>
    <message>
        <source>Verify Checksum…</source>
        <extracomment>File-manager menu item for any file: opens Kestrune on it, which finds the list beside it or takes the checksum from the clipboard</extracomment>
        <translation>Conferir soma de verificação…</translation>
    </message>
    <message>
        <source>Verify Checksum List</source>
        <extracomment>Menu item for a checksum list, in file managers and in the program&apos;s launcher</extracomment>
        <translation>Conferir lista de somas de verificação</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <extracomment>File-manager menu item for one folder: opens Kestrune&apos;s Create Checksum List window, which lists every file below it; the same words as the tool bar&apos;s action</extracomment>
        <translation>Criar lista de somas de verificação…</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Program Startup</source>
        <translation>Inicialização do programa</translation>
    </message>
    <message>
        <source>Restore window layout</source>
        <translation>Restaurar o layout da janela</translation>
    </message>
    <message>
        <source>Restore window position</source>
        <translation>Restaurar a posição da janela</translation>
    </message>
    <message>
        <source>Disable splash screen</source>
        <translation>Desativar a tela de abertura</translation>
    </message>
    <message>
        <source>Check for new versions</source>
        <translation>Verificar novas versões</translation>
    </message>
    <message>
        <source>Automatically check for new versions </source>
        <translation>Verificar novas versões automaticamente </translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Restart the application so the setting can take effect.</source>
        <translation>Reinicie o aplicativo para que a configuração entre em vigor.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>Checksum esperado</translation>
    </message>
    <message>
        <source>Look for a checksum list beside the file</source>
        <translation>Procurar uma lista de checksums ao lado do arquivo</translation>
    </message>
    <message>
        <source>Take a checksum from the clipboard</source>
        <translation>Obter um checksum da área de transferência</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Chaves</translation>
    </message>
</context>
<context>
    <name>DialogStart</name>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>We would like to thank you for your confidence and hope you&apos;ll enjoy our software.</source>
        <translation>Agradecemos a sua confiança e esperamos que você goste do nosso software.</translation>
    </message>
    <message>
        <source>Discover more products from us:</source>
        <translation>Conheça outros produtos nossos:</translation>
    </message>
    <message>
        <source>We are looking for native speaking translators.</source>
        <translation>Estamos procurando tradutores nativos.</translation>
    </message>
    <message>
        <source>Please contact us at: </source>
        <translation>Entre em contato conosco pelo endereço: </translation>
    </message>
</context>
<context>
    <name>FileSignatureStatus</name>
    <message>
        <source>Checking the signature…</source>
        <translation>Verificando a assinatura…</translation>
    </message>
    <message>
        <source>Trust this key…</source>
        <translation>Confiar nesta chave…</translation>
    </message>
</context>
<context>
    <name>KeyTrust</name>
    <message>
        <source>Key file of the publisher</source>
        <translation>Arquivo de chave do editor</translation>
    </message>
    <message>
        <source>Key files (*.asc *.gpg *.key *.pgp *.pub KEYS);;All files (*)</source>
        <translation>Arquivos de chave (*.asc *.gpg *.key *.pgp *.pub KEYS);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The file holds this key:</source>
        <translation>O arquivo contém esta chave:</translation>
    </message>
    <message>
        <source>The file holds these keys:</source>
        <translation>O arquivo contém estas chaves:</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Impressão digital: %1</translation>
    </message>
    <message>
        <source>None of them made the signature, whose key is %1.</source>
        <translation>Nenhuma delas fez a assinatura, cuja chave é %1.</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one the publisher shows on its own web page. Trust this key for signatures from now on?</source>
        <translation>Compare a impressão digital com a que o editor mostra em sua própria página web. Confiar nesta chave para assinaturas a partir de agora?</translation>
    </message>
    <message>
        <source>The file holds no OpenPGP public key.</source>
        <translation>O arquivo não contém nenhuma chave pública OpenPGP.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The file is too large for a key file.</source>
        <translation>O arquivo é grande demais para um arquivo de chave.</translation>
    </message>
    <message>
        <source>Trust a key</source>
        <translation>Confiar em uma chave</translation>
    </message>
</context>
<context>
    <name>KeysPage</name>
    <message>
        <source>Signatures of checksum lists and files count only when made by one of these keys.</source>
        <translation>Assinaturas de listas de checksums e de arquivos só contam quando feitas por uma destas chaves.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Adicionar…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Adicionada por você</translation>
    </message>
    <message>
        <source>Stop trusting this key?

%1</source>
        <translation>Deixar de confiar nesta chave?

%1</translation>
    </message>
    <message>
        <source>These keys were added together and are removed together:

%1

Stop trusting them?</source>
        <translation>Estas chaves foram adicionadas juntas e são removidas juntas:

%1

Deixar de confiar nelas?</translation>
    </message>
    <message>
        <source>Remove a key</source>
        <translation>Remover uma chave</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chave</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calculate Checksum</source>
        <translation>Calcular soma de verificação</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritmo:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Caminho:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Soma de verificação:</translation>
    </message>
    <message>
        <source>Available hash algorithms</source>
        <translation>Algoritmos de hash disponíveis</translation>
    </message>
    <message>
        <source>Generated hash value</source>
        <translation>Valor de hash gerado</translation>
    </message>
    <message>
        <source>Select target file</source>
        <translation>Selecionar o arquivo de destino</translation>
    </message>
    <message>
        <source>Precalculated Checksum</source>
        <translation>Soma de verificação pré-calculada</translation>
    </message>
    <message>
        <source>Paste verification hash value</source>
        <translation>Colar o valor de hash para verificação</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Two checksums are needed for verification..</source>
        <translation>Para verificar, são necessárias duas somas de verificação..</translation>
    </message>
    <message>
        <source>VALID - Checksums do match</source>
        <translation>VÁLIDO - As somas de verificação coincidem</translation>
    </message>
    <message>
        <source>INVALID - Checksums do not match</source>
        <translation>INVÁLIDO - As somas de verificação não coincidem</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Calculating… %1 (%2 MB/s)</source>
        <translation>Calculando… %1 (%2 MB/s)</translation>
    </message>
    <message>
        <source>Calculating… %1</source>
        <translation>Calculando… %1</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2 (%3 MB/s)</source>
        <translation>Calculando… %1 de %2 (%3 MB/s)</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2</source>
        <translation>Calculando… %1 de %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop the calculation (Esc)</source>
        <translation>Interromper o cálculo (Esc)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>Calculation cancelled</source>
        <translation>Cálculo cancelado</translation>
    </message>
    <message>
        <source>Algorithm set to %1 to match the pasted checksum.</source>
        <translation>Algoritmo definido como %1 para corresponder à soma de verificação colada.</translation>
    </message>
    <message>
        <source>Open the maker&apos;s website</source>
        <translation>Abrir o site do fabricante</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Escolher um arquivo</translation>
    </message>
    <message>
        <source>%1 of %2 digits</source>
        <translation>%1 de %2 dígitos</translation>
    </message>
    <message>
        <source>The file&apos;s checksum is in the pasted list, on the line for %1</source>
        <translation>O checksum do arquivo está na lista colada, na linha de %1</translation>
    </message>
    <message>
        <source>No line of the pasted list names this file, and none matches it</source>
        <translation>Nenhuma linha da lista colada cita este arquivo, e nenhuma corresponde a ele</translation>
    </message>
    <message>
        <source>The checksum lists beside this file disagree</source>
        <translation>As listas de checksums ao lado deste arquivo divergem</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file</source>
        <translation>Checksum esperado de %1, ao lado do arquivo</translation>
    </message>
    <message>
        <source>Expected checksum taken from the clipboard</source>
        <translation>Checksum esperado obtido da área de transferência</translation>
    </message>
    <message>
        <source>The checksum is a %1 checksum</source>
        <translation>A soma de verificação é do tipo %1</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <translation>Criar lista de somas de verificação…</translation>
    </message>
    <message>
        <source>Create a checksum list of a folder</source>
        <translation>Criar uma lista de somas de verificação de uma pasta</translation>
    </message>
    <message>
        <source>The two files differ</source>
        <translation>Os dois arquivos são diferentes</translation>
    </message>
    <message>
        <source>The two files are identical</source>
        <translation>Os dois arquivos são idênticos</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file (%2)</source>
        <translation>Checksum esperado de %1, ao lado do arquivo (%2)</translation>
    </message>
</context>
<context>
    <name>SignatureBanner</name>
    <message>
        <source>Trust this key…</source>
        <translation>Confiar nesta chave…</translation>
    </message>
</context>
<context>
    <name>SignatureText</name>
    <message>
        <source>gpgv is not installed</source>
        <translation>o gpgv não está instalado</translation>
    </message>
    <message>
        <source>gpgv could not be started</source>
        <translation>não foi possível iniciar o gpgv</translation>
    </message>
    <message>
        <source>gpgv did not finish within 30 seconds</source>
        <translation>o gpgv não terminou em 30 segundos</translation>
    </message>
    <message>
        <source>gpgv wrote more than expected</source>
        <translation>o gpgv escreveu mais do que o esperado</translation>
    </message>
    <message>
        <source>gpgv ended abnormally</source>
        <translation>o gpgv terminou de forma anormal</translation>
    </message>
    <message>
        <source>gpgv&apos;s answer was not understood</source>
        <translation>a resposta do gpgv não foi entendida</translation>
    </message>
    <message>
        <source>the signature could not be read</source>
        <translation>não foi possível ler a assinatura</translation>
    </message>
    <message>
        <source>the signature uses an unsupported algorithm</source>
        <translation>a assinatura usa um algoritmo não suportado</translation>
    </message>
    <message>
        <source>the signature file cannot be read</source>
        <translation>não é possível ler o arquivo de assinatura</translation>
    </message>
    <message>
        <source>the signature file is too large</source>
        <translation>o arquivo de assinatura é grande demais</translation>
    </message>
    <message>
        <source>the list is too large</source>
        <translation>a lista é grande demais</translation>
    </message>
    <message>
        <source>the list cannot be read</source>
        <translation>não é possível ler a lista</translation>
    </message>
    <message>
        <source>the check was stopped</source>
        <translation>a verificação foi interrompida</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3</source>
        <translation>Assinado por %1, impressão digital %2, em %3</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has expired</source>
        <translation>Assinado por %1, impressão digital %2, em %3, mas a chave expirou</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key expired on %4</source>
        <translation>Assinado por %1, impressão digital %2, em %3, mas a chave expirou em %4</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has been revoked</source>
        <translation>Assinado por %1, impressão digital %2, em %3, mas a chave foi revogada</translation>
    </message>
    <message>
        <source>Signed by a key you have not trusted: %1</source>
        <translation>Assinado por uma chave em que você não confiou: %1</translation>
    </message>
    <message>
        <source>The signature does not match this list</source>
        <translation>A assinatura não corresponde a esta lista</translation>
    </message>
    <message>
        <source>The signature does not match this file</source>
        <translation>A assinatura não corresponde a este arquivo</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Não assinado</translation>
    </message>
    <message>
        <source>Signatures cannot be checked: %1</source>
        <translation>Não é possível verificar assinaturas: %1</translation>
    </message>
    <message>
        <source>Signature: good (%1)</source>
        <translation>Assinatura: válida (%1)</translation>
    </message>
    <message>
        <source>Signature: key expired</source>
        <translation>Assinatura: chave expirada</translation>
    </message>
    <message>
        <source>Signature: key revoked</source>
        <translation>Assinatura: chave revogada</translation>
    </message>
    <message>
        <source>Signature: unknown key</source>
        <translation>Assinatura: chave desconhecida</translation>
    </message>
    <message>
        <source>Signature: BAD</source>
        <translation>Assinatura: INVÁLIDA</translation>
    </message>
    <message>
        <source>Signature: not checked</source>
        <translation>Assinatura: não verificada</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Version check failed</source>
        <translation>Falha na verificação de versão</translation>
    </message>
    <message>
        <source>Could not connect to server.</source>
        <translation>Não foi possível conectar ao servidor.</translation>
    </message>
    <message>
        <source>Please check your internet/firewall settings or look for yourself at: %1 for a new version.</source>
        <translation>Verifique as configurações de internet/firewall ou procure você mesmo em: %1 uma nova versão.</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Não há atualizações disponíveis.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New version available:</source>
        <translation>Nova versão disponível:</translation>
    </message>
    <message>
        <source>Do you want to download the latest version from our website?</source>
        <translation>Deseja baixar a versão mais recente em nosso site?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tempo esgotado</translation>
    </message>
</context>
</TS>
