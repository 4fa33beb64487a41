#pragma once

#include <QAbstractTableModel>
#include <QByteArray>
#include <QDir>
#include <QFont>
#include <QHash>
#include <QIcon>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The lines of a checksum list and their verdicts, one small record per line: a list of a
// million lines costs tens of megabytes, and nothing per row is an object of its own.
class ChecklistModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, AlgorithmColumn, SizeColumn, VerdictColumn, ColumnCount };
    enum class Verdict : std::uint8_t {
        Waiting,
        Valid,
        Invalid,
        Missing,
        Unreadable,
        // A FIFO, a socket or a character device: reading it could wait or run for ever.
        NotRegular,
        NotChecked,
    };
    static constexpr int VerdictCount = 7;
    // The row's Verdict as an int, in every column.
    static constexpr int VerdictRole = Qt::UserRole;

    // One list line as it is read: the digits and the name point into the text blocks of
    // the same batch.
    struct Entry
    {
        const char *text = nullptr; // the hexadecimal digits, then the name's bytes
        std::uint32_t nameLength = 0;
        std::uint8_t hexLength = 0;
        std::int8_t algorithm = 0;
        Verdict verdict = Verdict::Waiting;
        // How far the file is read while it is, in percent; NotReading otherwise.
        std::uint8_t readingPercent = NotReading;
        // From the listing before the run, the bytes read after it; -1 when unknown.
        qint64 size = -1;

        static constexpr std::uint8_t NotReading = 0xff;
        QByteArray hex() const { return QByteArray::fromRawData(text, hexLength); }
        QByteArray name() const { return QByteArray::fromRawData(text + hexLength, int(nameLength)); }
    };

    // Lines read together, with the memory their texts live in.
    struct Batch
    {
        std::vector<Entry> entries;
        std::vector<std::unique_ptr<char[]>> blocks;
    };

    // What a finished file gave; reason only for a file that could not be read.
    struct Result
    {
        int row;
        Verdict verdict;
        qint64 size;
        QString reason;
    };

    // A file being read and how far, in percent.
    struct Progress
    {
        int row;
        int percent;
    };

    // Names are taken relative to folder, the list's own.
    explicit ChecklistModel(const QString &folder, QObject *parent = nullptr);
    ~ChecklistModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void append(Batch &&batch);
    // Applies the verdicts and the reading state of the files in flight together, with one
    // dataChanged. A row already decided keeps its verdict.
    void apply(const std::vector<Result> &results, const std::vector<Progress> &reading);
    // Gives every row still waiting this verdict, as at the end of a cancelled run.
    void decideWaiting(Verdict verdict);
    // After a change of language: the texts are made as they are shown.
    void retranslate();

    const Entry &entry(int row) const { return entries[std::size_t(row)]; }
    // The file a row stands for, as it is opened.
    QString filePath(int row) const;
    int count(Verdict verdict) const { return counts[std::size_t(verdict)]; }
    // The sizes the listing gave, of every row with one.
    qint64 listedBytes() const { return listed; }
    static bool isProblem(Verdict verdict);

    // The texts of the verdict column, also for sizing it.
    static QString verdictText(Verdict verdict);
    static QString readingText(int percent);

private:
    void setVerdict(Entry &entry, Verdict verdict);

    std::vector<Entry> entries;
    std::vector<std::unique_ptr<char[]>> blocks;
    std::array<int, VerdictCount> counts{};
    qint64 listed = 0;
    QDir folder;
    // Why a file could not be read: few rows have one.
    QHash<int, QString> reasons;
    QIcon validIcon;
    QIcon invalidIcon;
    QIcon missingIcon;
    QFont boldFont;
};
