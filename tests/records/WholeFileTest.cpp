/*
 * Checks that a save onto a full disk reports an error and leaves the previous file whole, with no
 * temporary file beside it. SmallDisk mounts a tiny tmpfs inside the test folder; the test saves
 * an old file there, fills the rest, and then tries to save a longer one. It is built on Linux
 * alone, and skipped where the mount is refused.
 */
#include "FileTestSupport.h"
#include "records/WholeFile.h"

#include <QDir>
#include <QFile>

#ifdef __linux__
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#endif

namespace {

class WholeFile : public TestEnv { };

#ifdef __linux__
// A file system of 64 KB of its own, unmounted again at the end.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder)
        : path_(folder)
    {
        QDir().mkpath(path_);
        const QByteArray p = QFile::encodeName(path_);
        // Mounting usually needs privileges, so failure is an expected outcome: errno is turned
        // into text at once, before another call can change it.
        mounted_ = ::mount("tmpfs", p.constData(), "tmpfs", 0, "size=64k") == 0;
        if (!mounted_)
            error_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallDisk()
    {
        // Detaching works even while a file on the disk is still open.
        if (mounted_)
            ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString error() const { return error_; }
    // Writes a file until the disk is full.
    void Fill() const
    {
        QFile f(path_ + QStringLiteral("/filler"));
        // Unbuffered, so that write() itself meets the full disk and the loop ends on a short or
        // failed write.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(512, 'f');
        while (f.write(block) == block.size()) { }
    }

private:
    QString path_;
    bool mounted_ = false;
    QString error_;
};

TEST_F(WholeFile, FullDiskKeepsTheOldFile)
{
    SmallDisk disk(Folder() + QStringLiteral("disk"));
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system of our own here: " << disk.error().toStdString();
    const QString path = Folder() + QStringLiteral("disk/ZALShows.dat");
    // The smaller one waits in the save file's buffer until its commit.
    for (const qsizetype size : { qsizetype(10000), qsizetype(20000) }) {
        const QByteArray old(3000, 'o');
        // The filler of the first round has to go, or the old file could not be saved again.
        QFile::remove(Folder() + QStringLiteral("disk/filler"));
        ASSERT_EQ(SaveWhole(path, old).Number, ErrNone);
        disk.Fill();
        const AppError err = SaveWhole(path, QByteArray(size, 'n'));
        EXPECT_EQ(err.Number, ErrFileWrite) << size;
        EXPECT_EQ(FileBytes(path), old) << size;
        EXPECT_EQ(QDir(Folder() + QStringLiteral("disk"))
                      .entryList(QDir::Files | QDir::Hidden)
                      .join(u' ')
                      .toStdString(),
            "filler ZALShows.dat")
            << size;
    }
}
#endif

} // namespace
