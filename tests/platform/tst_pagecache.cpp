/*
 * Puts one file system entry of a given kind into a fresh temporary folder and compares the answer
 * of platform::isFileStartCached with the table. makeFile writes the regular files and
 * residentByMincore looks at the first page independently, so that a wrong answer can be told from
 * a kernel that did not drop the page.
 */
#include "platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// platform::isFileStartCached on files just written, just dropped from the cache and of
// other kinds; mincore on a mapping of the file tells the test whether the drop happened.
namespace {

enum class Kind { Written, Empty, Dropped, Link, Missing, Folder, Fifo };

// Whether the file's first page is resident, as mincore sees it; -1 when it cannot say.
int residentByMincore(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const long page = ::sysconf(_SC_PAGESIZE);
    // Mapping a page does not read it in, so the look itself leaves the cache as it was. The
    // mapping stays valid after the descriptor is closed.
    void *map = ::mmap(nullptr, std::size_t(page), PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED)
        return -1;
    // mincore fills one byte per page, of which only the lowest bit has a defined meaning.
    unsigned char resident = 0;
    const int result = ::mincore(map, std::size_t(page), &resident);
    ::munmap(map, std::size_t(page));
    return result == 0 ? resident & 1 : -1;
}

// Writes a file of 64 KiB and, for Dropped, asks the kernel to drop its clean pages.
QByteArray makeFile(const QString &path, bool drop)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return {};
    const QByteArray data(65536, 'k');
    const bool written = ::write(fd, data.constData(), std::size_t(data.size())) == data.size();
    // The kernel drops only clean pages, so the data must reach the disk first. A length of 0
    // means up to the end of the file.
    if (drop) {
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    }
    ::close(fd);
    // A short or failed write gives an empty name, which the callers check.
    return written ? native : QByteArray();
}

} // namespace

// The macro specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class TestPageCache : public QObject
{
    Q_OBJECT

private slots:
    void firstBlock_data();
    void firstBlock();
};

void TestPageCache::firstBlock_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("cached");
    QTest::newRow("just written") << Kind::Written << true;
    QTest::newRow("empty: nothing to wait for") << Kind::Empty << true;
    QTest::newRow("dropped from the cache") << Kind::Dropped << false;
    QTest::newRow("link to a cached file") << Kind::Link << true;
    QTest::newRow("missing") << Kind::Missing << false;
    QTest::newRow("folder") << Kind::Folder << false;
    // Opening a FIFO for reading blocks until a writer comes, so a plain open would hang this row.
    QTest::newRow("FIFO without a writer") << Kind::Fifo << false;
}

void TestPageCache::firstBlock()
{
    QFETCH(Kind, kind);
    QFETCH(bool, cached);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("file")));
    switch (kind) {
    case Kind::Written:
    case Kind::Dropped:
        path = makeFile(dir.filePath(QStringLiteral("file")), kind == Kind::Dropped);
        QVERIFY(!path.isEmpty());
        break;
    case Kind::Empty:
        // The temporary QFile closes at the end of the statement and leaves a file of zero bytes.
        QVERIFY(QFile(dir.filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly));
        break;
    // The link takes the name under test and its target another, so the cached pages belong to the
    // file behind the link.
    case Kind::Link: {
        const QByteArray target = makeFile(dir.filePath(QStringLiteral("target")), false);
        QVERIFY(!target.isEmpty());
        QVERIFY(::symlink(target.constData(), path.constData()) == 0);
        break;
    }
    case Kind::Missing:
        break;
    case Kind::Folder:
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("file")));
        break;
    case Kind::Fifo:
        QVERIFY(::mkfifo(path.constData(), 0600) == 0);
        break;
    }
    // A result of -1, when mincore cannot tell, skips the row as well.
    if (kind == Kind::Dropped && residentByMincore(path) != 0)
        QSKIP("this file system keeps the pages of a synced file (tmpfs does): nothing to drop");
    // Confirms what the row takes for granted, so that a failure below is down to
    // isFileStartCached.
    if (kind == Kind::Written)
        QCOMPARE(residentByMincore(path), 1);

    QCOMPARE(platform::isFileStartCached(path.toStdString()), cached);
}

QTEST_APPLESS_MAIN(TestPageCache)
#include "tst_pagecache.moc"
