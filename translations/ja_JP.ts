<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ChecklistModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>アルゴリズム</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>読み取り不可</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>Reading… %1 %</source>
        <translation>読み取り中… %1 %</translation>
    </message>
</context>
<context>
    <name>ChecklistWindow</name>
    <message>
        <source>Checksum List</source>
        <translation>チェックサム一覧</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>問題のみ表示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The list could not be read.</source>
        <translation>一覧を読み取れませんでした。</translation>
    </message>
    <message>
        <source>%1 valid</source>
        <translation>有効 %1</translation>
    </message>
    <message>
        <source>%1 invalid</source>
        <translation>無効 %1</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>なし %1</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>読み取り不可 %1</translation>
    </message>
    <message>
        <source>lines not understood: %1</source>
        <translation>解釈できない行: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 of %2 (%3 MB/s)</source>
        <translation>%1 / %2 (%3 MB/s)</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>未確認 %1</translation>
    </message>
    <message>
        <source>No program is set to open folders</source>
        <translation>フォルダーを開くプログラムが設定されていません</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>No file was checked: the signature does not match the list.</source>
        <translation>ファイルは確認されませんでした: 署名がリストと一致しません。</translation>
    </message>
    <message>
        <source>lines outside the signature, not used: %1</source>
        <translation>署名の外にある行 (使用せず): %1</translation>
    </message>
</context>
<context>
    <name>CreateListWindow</name>
    <message>
        <source>Create Checksum List</source>
        <translation>チェックサム一覧を作成</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>ファイルを探しています…</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>アルゴリズム:</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Choose where to save the list</source>
        <translation>一覧の保存先を選択</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save the checksum list as</source>
        <translation>チェックサム一覧の保存先</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 は既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Cancelled: no list was saved</source>
        <translation>キャンセルしました: 一覧は保存されていません</translation>
    </message>
    <message>
        <source>The list could not be saved: %1</source>
        <translation>一覧を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 (%2 MB/s)</source>
        <translation>%1 (%2 MB/s)</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>%1 として保存しました</translation>
    </message>
    <message>
        <source>Saved as %1 without the files that could not be read: %2</source>
        <translation>%1 として保存しました (読み取れなかったファイルを除く: %2)</translation>
    </message>
    <message>
        <source>Files: %1 (%2)</source>
        <translation>ファイル: %1 (%2)</translation>
    </message>
    <message>
        <source>special files left out: %1</source>
        <translation>除外した特殊ファイル: %1</translation>
    </message>
    <message>
        <source>folders that could not be read: %1</source>
        <translation>読み取れなかったフォルダー: %1</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Checksum list</source>
        <extracomment>Name of the file type of checksum lists (SHA256SUMS, *.md5, ...) in file managers</extracomment>
        <translation>チェックサム一覧</translation>
    </message>
    <message>
        <source>Verify Checksum…</source>
        <extracomment>File-manager menu item for any file: opens Kestrune on it, which finds the list beside it or takes the checksum from the clipboard</extracomment>
        <translation>チェックサムを検証…</translation>
    </message>
    <message>
        <source>Verify Checksum List</source>
        <extracomment>Menu item for a checksum list, in file managers and in the program&apos;s launcher</extracomment>
        <translation>チェックサム一覧を検証</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <extracomment>File-manager menu item for one folder: opens Kestrune&apos;s Create Checksum List window, which lists every file below it; the same words as the tool bar&apos;s action</extracomment>
        <translation>チェックサム一覧を作成…</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>ローカライズ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Program Startup</source>
        <translation>プログラムの起動</translation>
    </message>
    <message>
        <source>Restore window layout</source>
        <translation>ウィンドウのレイアウトを復元する</translation>
    </message>
    <message>
        <source>Restore window position</source>
        <translation>ウィンドウの位置を復元する</translation>
    </message>
    <message>
        <source>Disable splash screen</source>
        <translation>スプラッシュ画面を無効にする</translation>
    </message>
    <message>
        <source>Check for new versions</source>
        <translation>新しいバージョンの確認</translation>
    </message>
    <message>
        <source>Automatically check for new versions </source>
        <translation>新しいバージョンを自動的に確認する </translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Restart the application so the setting can take effect.</source>
        <translation>設定を有効にするには、アプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>期待チェックサム</translation>
    </message>
    <message>
        <source>Look for a checksum list beside the file</source>
        <translation>ファイルの横にあるチェックサム一覧を探す</translation>
    </message>
    <message>
        <source>Take a checksum from the clipboard</source>
        <translation>クリップボードからチェックサムを取得する</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>鍵</translation>
    </message>
</context>
<context>
    <name>DialogStart</name>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>更新を自動的に確認する</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>We would like to thank you for your confidence and hope you&apos;ll enjoy our software.</source>
        <translation>ご信頼いただきありがとうございます。当社のソフトウェアをお楽しみいただければ幸いです。</translation>
    </message>
    <message>
        <source>Discover more products from us:</source>
        <translation>当社のその他の製品:</translation>
    </message>
    <message>
        <source>We are looking for native speaking translators.</source>
        <translation>ネイティブスピーカーの翻訳者を募集しています。</translation>
    </message>
    <message>
        <source>Please contact us at: </source>
        <translation>お問い合わせ先: </translation>
    </message>
</context>
<context>
    <name>FileSignatureStatus</name>
    <message>
        <source>Checking the signature…</source>
        <translation>署名を確認中…</translation>
    </message>
    <message>
        <source>Trust this key…</source>
        <translation>この鍵を信頼…</translation>
    </message>
</context>
<context>
    <name>KeyTrust</name>
    <message>
        <source>Key file of the publisher</source>
        <translation>発行元の鍵ファイル</translation>
    </message>
    <message>
        <source>Key files (*.asc *.gpg *.key *.pgp *.pub KEYS);;All files (*)</source>
        <translation>鍵ファイル (*.asc *.gpg *.key *.pgp *.pub KEYS);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The file holds this key:</source>
        <translation>このファイルには次の鍵が含まれています:</translation>
    </message>
    <message>
        <source>The file holds these keys:</source>
        <translation>このファイルには次の鍵が含まれています:</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>フィンガープリント: %1</translation>
    </message>
    <message>
        <source>None of them made the signature, whose key is %1.</source>
        <translation>署名を作成した鍵 (%1) はこの中にありません。</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one the publisher shows on its own web page. Trust this key for signatures from now on?</source>
        <translation>フィンガープリントを発行元自身のウェブページに示されたものと比べてください。今後この鍵による署名を信頼しますか?</translation>
    </message>
    <message>
        <source>The file holds no OpenPGP public key.</source>
        <translation>このファイルには OpenPGP 公開鍵がありません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The file is too large for a key file.</source>
        <translation>鍵ファイルとしては大きすぎます。</translation>
    </message>
    <message>
        <source>Trust a key</source>
        <translation>鍵を信頼</translation>
    </message>
</context>
<context>
    <name>KeysPage</name>
    <message>
        <source>Signatures of checksum lists and files count only when made by one of these keys.</source>
        <translation>チェックサムリストとファイルの署名は、これらの鍵のいずれかによるものだけが有効です。</translation>
    </message>
    <message>
        <source>From</source>
        <translation>入手元</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>追加…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>自分で追加</translation>
    </message>
    <message>
        <source>Stop trusting this key?

%1</source>
        <translation>この鍵の信頼をやめますか?

%1</translation>
    </message>
    <message>
        <source>These keys were added together and are removed together:

%1

Stop trusting them?</source>
        <translation>これらの鍵は一緒に追加されたため、一緒に削除されます:

%1

信頼をやめますか?</translation>
    </message>
    <message>
        <source>Remove a key</source>
        <translation>鍵を削除</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>鍵</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calculate Checksum</source>
        <translation>チェックサムの計算</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>アルゴリズム:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>パス:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>チェックサム:</translation>
    </message>
    <message>
        <source>Available hash algorithms</source>
        <translation>利用可能なハッシュアルゴリズム</translation>
    </message>
    <message>
        <source>Generated hash value</source>
        <translation>生成されたハッシュ値</translation>
    </message>
    <message>
        <source>Select target file</source>
        <translation>対象ファイルを選択</translation>
    </message>
    <message>
        <source>Precalculated Checksum</source>
        <translation>事前に計算されたチェックサム</translation>
    </message>
    <message>
        <source>Paste verification hash value</source>
        <translation>検証用のハッシュ値を貼り付け</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Two checksums are needed for verification..</source>
        <translation>検証には 2 つのチェックサムが必要です..</translation>
    </message>
    <message>
        <source>VALID - Checksums do match</source>
        <translation>有効 - チェックサムが一致しています</translation>
    </message>
    <message>
        <source>INVALID - Checksums do not match</source>
        <translation>無効 - チェックサムが一致しません</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Calculating… %1 (%2 MB/s)</source>
        <translation>計算中… %1 (%2 MB/s)</translation>
    </message>
    <message>
        <source>Calculating… %1</source>
        <translation>計算中… %1</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2 (%3 MB/s)</source>
        <translation>計算中… %1 / %2 (%3 MB/s)</translation>
    </message>
    <message>
        <source>Calculating… %1 of %2</source>
        <translation>計算中… %1 / %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stop the calculation (Esc)</source>
        <translation>計算を中止 (Esc)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Calculation cancelled</source>
        <translation>計算を中止しました</translation>
    </message>
    <message>
        <source>Algorithm set to %1 to match the pasted checksum.</source>
        <translation>貼り付けたチェックサムに合わせてアルゴリズムを %1 に設定しました。</translation>
    </message>
    <message>
        <source>Open the maker&apos;s website</source>
        <translation>メーカーのウェブサイトを開く</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>%1 of %2 digits</source>
        <translation>%2 桁中 %1 桁</translation>
    </message>
    <message>
        <source>The file&apos;s checksum is in the pasted list, on the line for %1</source>
        <translation>ファイルのチェックサムは貼り付けた一覧の %1 の行にあります</translation>
    </message>
    <message>
        <source>No line of the pasted list names this file, and none matches it</source>
        <translation>貼り付けた一覧にこのファイルの行はなく、一致する行もありません</translation>
    </message>
    <message>
        <source>The checksum lists beside this file disagree</source>
        <translation>このファイルの横にあるチェックサム一覧の内容が食い違っています</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file</source>
        <translation>ファイルの横の %1 から取得した期待チェックサム</translation>
    </message>
    <message>
        <source>Expected checksum taken from the clipboard</source>
        <translation>期待チェックサムをクリップボードから取得しました</translation>
    </message>
    <message>
        <source>The checksum is a %1 checksum</source>
        <translation>このチェックサムは %1 のチェックサムです</translation>
    </message>
    <message>
        <source>Create Checksum List…</source>
        <translation>チェックサム一覧を作成…</translation>
    </message>
    <message>
        <source>Create a checksum list of a folder</source>
        <translation>フォルダーのチェックサム一覧を作成</translation>
    </message>
    <message>
        <source>The two files differ</source>
        <translation>2 つのファイルは異なります</translation>
    </message>
    <message>
        <source>The two files are identical</source>
        <translation>2 つのファイルは同一です</translation>
    </message>
    <message>
        <source>Expected checksum from %1 beside the file (%2)</source>
        <translation>ファイルの横の %1 から取得した期待チェックサム（%2）</translation>
    </message>
</context>
<context>
    <name>SignatureBanner</name>
    <message>
        <source>Trust this key…</source>
        <translation>この鍵を信頼…</translation>
    </message>
</context>
<context>
    <name>SignatureText</name>
    <message>
        <source>gpgv is not installed</source>
        <translation>gpgv がインストールされていません</translation>
    </message>
    <message>
        <source>gpgv could not be started</source>
        <translation>gpgv を起動できませんでした</translation>
    </message>
    <message>
        <source>gpgv did not finish within 30 seconds</source>
        <translation>gpgv が 30 秒以内に終了しませんでした</translation>
    </message>
    <message>
        <source>gpgv wrote more than expected</source>
        <translation>gpgv の出力が想定より多すぎます</translation>
    </message>
    <message>
        <source>gpgv ended abnormally</source>
        <translation>gpgv が異常終了しました</translation>
    </message>
    <message>
        <source>gpgv&apos;s answer was not understood</source>
        <translation>gpgv の応答を理解できませんでした</translation>
    </message>
    <message>
        <source>the signature could not be read</source>
        <translation>署名を読み取れませんでした</translation>
    </message>
    <message>
        <source>the signature uses an unsupported algorithm</source>
        <translation>署名は未対応のアルゴリズムを使っています</translation>
    </message>
    <message>
        <source>the signature file cannot be read</source>
        <translation>署名ファイルを読み取れません</translation>
    </message>
    <message>
        <source>the signature file is too large</source>
        <translation>署名ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>the list is too large</source>
        <translation>リストが大きすぎます</translation>
    </message>
    <message>
        <source>the list cannot be read</source>
        <translation>リストを読み取れません</translation>
    </message>
    <message>
        <source>the check was stopped</source>
        <translation>確認は中止されました</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3</source>
        <translation>%1 が署名 (フィンガープリント %2、%3)</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has expired</source>
        <translation>%1 が署名 (フィンガープリント %2、%3) しましたが、鍵の有効期限が切れています</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key expired on %4</source>
        <translation>%1 が署名 (フィンガープリント %2、%3) しましたが、鍵は %4 に期限切れになっています</translation>
    </message>
    <message>
        <source>Signed by %1, fingerprint %2, on %3, but the key has been revoked</source>
        <translation>%1 が署名 (フィンガープリント %2、%3) しましたが、鍵は失効しています</translation>
    </message>
    <message>
        <source>Signed by a key you have not trusted: %1</source>
        <translation>信頼していない鍵による署名: %1</translation>
    </message>
    <message>
        <source>The signature does not match this list</source>
        <translation>署名がこのリストと一致しません</translation>
    </message>
    <message>
        <source>The signature does not match this file</source>
        <translation>署名がこのファイルと一致しません</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>署名なし</translation>
    </message>
    <message>
        <source>Signatures cannot be checked: %1</source>
        <translation>署名を確認できません: %1</translation>
    </message>
    <message>
        <source>Signature: good (%1)</source>
        <translation>署名: 正当 (%1)</translation>
    </message>
    <message>
        <source>Signature: key expired</source>
        <translation>署名: 鍵の期限切れ</translation>
    </message>
    <message>
        <source>Signature: key revoked</source>
        <translation>署名: 鍵は失効</translation>
    </message>
    <message>
        <source>Signature: unknown key</source>
        <translation>署名: 不明な鍵</translation>
    </message>
    <message>
        <source>Signature: BAD</source>
        <translation>署名: 不正</translation>
    </message>
    <message>
        <source>Signature: not checked</source>
        <translation>署名: 未確認</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Version check failed</source>
        <translation>バージョンの確認に失敗しました</translation>
    </message>
    <message>
        <source>Could not connect to server.</source>
        <translation>サーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>Please check your internet/firewall settings or look for yourself at: %1 for a new version.</source>
        <translation>インターネット/ファイアウォールの設定を確認するか、次の場所で新しいバージョンを直接確認してください: %1</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>利用可能な更新はありません。</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New version available:</source>
        <translation>新しいバージョンがあります:</translation>
    </message>
    <message>
        <source>Do you want to download the latest version from our website?</source>
        <translation>当社の Web サイトから最新バージョンをダウンロードしますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>タイムアウトしました</translation>
    </message>
</context>
</TS>
