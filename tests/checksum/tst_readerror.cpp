#include "filechecksum.h"
#include "hashalgorithm.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

// This executable defines read() itself and exports it, so that Qt's file engine calls this
// one: for the file named in failingPath, a read from failFrom on fails with EIO, and a
// read across it stops there, as a disk does that cannot read a sector. Everything else
// goes to the C library's read().
namespace {

QByteArray failingPath;
off_t failFrom = 0;

bool isFailingFile(int fd)
{
    if (failingPath.isEmpty())
        return false;
    char link[64];
    char target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target);
    return n == failingPath.size() && std::memcmp(target, failingPath.constData(), n) == 0;
}

} // namespace

extern "C" ssize_t read(int fd, void *buffer, size_t count)
{
    using Read = ssize_t (*)(int, void *, size_t);
    static const Read next = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
    if (isFailingFile(fd)) {
        const off_t at = lseek(fd, 0, SEEK_CUR);
        if (at >= failFrom) {
            errno = EIO;
            return -1;
        }
        count = std::min<size_t>(count, size_t(failFrom - at));
    }
    return next(fd, buffer, count);
}
#endif

class TestReadError : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void failingRead_data();
    void failingRead();

private:
    QTemporaryDir dir;
    QString path;
    QByteArray content;
};

void TestReadError::initTestCase()
{
    QVERIFY(dir.isValid());
    path = dir.filePath(QStringLiteral("disk.bin"));
    content.resize(1024 * 1024);
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7 ^ i >> 11);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

void TestReadError::cleanup()
{
#ifdef Q_OS_LINUX
    failingPath.clear();
#endif
}

void TestReadError::failingRead_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<qint64>("from");
    const QList<QPair<const char *, int>> algorithms = {{"md5", HashAlgorithm::Md5},
                                                        {"sha1", HashAlgorithm::Sha1},
                                                        {"sha256", HashAlgorithm::Sha256},
                                                        {"sha512", HashAlgorithm::Sha512}};
    // From the first byte, inside the first read, at a read's end, in the middle, at the
    // end of the file (where a read should return 0), and never.
    for (const auto &[name, algorithm] : algorithms) {
        for (qint64 from : {0, 1, 131072, 300001, 1048576, 2097152})
            QTest::addRow("%s from %lld", name, from) << algorithm << from;
    }
}

void TestReadError::failingRead()
{
#ifdef Q_OS_LINUX
    QFETCH(int, algorithm);
    QFETCH(qint64, from);
    failingPath = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    failFrom = off_t(from);

    if (from > content.size()) {
        // Never reached: the checksum of the whole file, so the interposed read() itself
        // loses nothing.
        const QCryptographicHash::Algorithm qt[] = {QCryptographicHash::Md5,
                                                    QCryptographicHash::Sha1,
                                                    QCryptographicHash::Sha256,
                                                    QCryptographicHash::Sha512};
        QCOMPARE(fileChecksum(algorithm, path).toLower(),
                 QString::fromLatin1(QCryptographicHash::hash(content, qt[algorithm]).toHex()));
        return;
    }

    // The interposed read() is the one Qt's file engine calls.
    QFile probe(path);
    QVERIFY(probe.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QVERIFY(probe.seek(from));
    char byte;
    QCOMPARE(probe.read(&byte, 1), qint64(-1));
    probe.close();

    try {
        const QString result = fileChecksum(algorithm, path);
        QFAIL(qPrintable(QStringLiteral("no exception, result ") + result));
    } catch (const QString &error) {
        QCOMPARE(error, QStringLiteral("Could not open file.."));
    }
#else
    QSKIP("needs /proc/self/fd and a read() of its own before the C library's");
#endif
}

QTEST_GUILESS_MAIN(TestReadError)
#include "tst_readerror.moc"
