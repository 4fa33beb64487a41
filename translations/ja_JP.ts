<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
</context>
</TS>
