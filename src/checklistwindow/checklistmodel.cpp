/*
 * Presents the entries of a checksum list as a table and keeps them up to date while the files are
 * checked. append adds rows at the end, so the row numbers that results, progress and reasons
 * carry stay right; apply then gives waiting rows their verdicts and percentages, and
 * decideWaiting settles those left over. Verdicts change through setVerdict, which keeps the
 * totals per verdict in step, and data turns the stored state into text, icons and fonts only when
 * a view asks.
 */
#include "checklistmodel.h"

#include "checksumline.h"
#include "datasize.h"
#include "hashalgorithm.h"
#include "nativebytes.h"
#include "nativetext.h"

#include <QFont>
#include <QLocale>

#include <algorithm>
#include <climits>

namespace {

QString displayName(const QByteArray &name)
{
    // A line break in a name would break the row; show it as the list writes it.
    const std::string bytes = name.toStdString();
    const std::string shown = checklist::nameNeedsEscape(bytes) ? checklist::escapeName(bytes) : bytes;
    // Escaping works on the bytes of the name, so the conversion to displayable text comes last.
    return QString::fromStdString(nativetext::displayBytes(shown));
}

} // namespace

// listFolder is the folder against which filePath resolves the names in the list. Icons and the
// bold font are made once here, since data hands them out again for each cell painted.
ChecklistModel::ChecklistModel(const QString &listFolder, QObject *parent)
    : QAbstractTableModel(parent)
    , folder(listFolder)
    , validIcon(QStringLiteral(":/img/enable.png"))
    , invalidIcon(QStringLiteral(":/img/disable.png"))
    , missingIcon(QStringLiteral(":/img/missing.png"))
{
    boldFont.setBold(true);
}

ChecklistModel::~ChecklistModel() = default;

int ChecklistModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(entries.size());
}

int ChecklistModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString ChecklistModel::filePath(int row) const
{
    // A name that is already absolute comes back from the folder as it is. The row is not checked
    // here, so it must exist.
    return folder.filePath(nativetext::fromNative(entry(row).name().toStdString()));
}

QVariant ChecklistModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(entries.size()))
        return {};
    const Entry &row = entries[std::size_t(index.row())];
    // Answered before the columns are told apart, so that any cell of a row gives its verdict, as
    // a number.
    if (role == VerdictRole)
        return int(row.verdict);
    switch (index.column()) {
    case NameColumn:
        if (role == Qt::DisplayRole)
            return displayName(row.name());
        if (role == Qt::ToolTipRole)
            return nativetext::forDisplay(QDir::toNativeSeparators(filePath(index.row())));
        break;
    case AlgorithmColumn:
        if (role == Qt::DisplayRole) {
            const std::string_view name = algorithmName(row.algorithm);
            // The length is passed along because a string_view need not end in a null character.
            return QString::fromLatin1(name.data(), qsizetype(name.size()));
        }
        break;
    case SizeColumn:
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::DisplayRole) {
            // Known once the file is read; a dash says a row that ended unread is not
            // forgotten.
            if (row.verdict == Verdict::Waiting)
                return QString();
            // Zero is a real size, that of an empty file, and is shown; a negative one means it is
            // not known. A row not checked gets the dash even when it has a size.
            return row.size >= 0 && row.verdict != Verdict::NotChecked
                ? datasize::text(QLocale(), row.size)
                : QStringLiteral("–");
        }
        break;
    case VerdictColumn:
        if (role == Qt::DisplayRole) {
            // NotReading sets a row that still waits for its turn apart from one at 0 %, which
            // already shows as being read.
            if (row.verdict == Verdict::Waiting && row.readingPercent != Entry::NotReading)
                return readingText(row.readingPercent);
            return verdictText(row.verdict);
        }
        if (role == Qt::DecorationRole) {
            switch (row.verdict) {
            case Verdict::Valid:
                return validIcon;
            case Verdict::Invalid:
                return invalidIcon;
            case Verdict::Missing:
            case Verdict::Unreadable:
            case Verdict::NotRegular:
                return missingIcon;
            // Waiting and not checked have no icon, as neither says anything about the file.
            default:
                return {};
            }
        }
        // The table's text is of normal weight; the verdicts stand out.
        if (role == Qt::FontRole && row.verdict != Verdict::Waiting)
            return boldFont;
        if (role == Qt::ToolTipRole) {
            // Only rows whose result came with a reason have an entry here; the others show no
            // tooltip.
            const auto reason = reasons.constFind(index.row());
            if (reason != reasons.constEnd())
                return *reason;
        }
        break;
    default:
        break;
    }
    return {};
}

QVariant ChecklistModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The base class numbers the rows from 1 in the vertical header.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return tr("Name");
    case AlgorithmColumn:
        return tr("Algorithm");
    case SizeColumn:
        return tr("Size");
    case VerdictColumn:
        return tr("Verdict");
    default:
        return {};
    }
}

QString ChecklistModel::verdictText(Verdict verdict)
{
    // Without a default branch the compiler can warn when a new verdict has no text yet.
    switch (verdict) {
    case Verdict::Waiting:
        return tr("Waiting");
    case Verdict::Valid:
        return tr("Valid");
    case Verdict::Invalid:
        return tr("Invalid");
    case Verdict::Missing:
        return tr("Missing");
    case Verdict::Unreadable:
        return tr("Unreadable");
    case Verdict::NotRegular:
        return tr("Not a regular file");
    case Verdict::NotChecked:
        return tr("Not checked");
    }
    return {};
}

QString ChecklistModel::readingText(int percent)
{
    return tr("Reading… %1 %").arg(QLocale().toString(percent));
}

// A row waiting or not checked is no problem, but that does not make it valid.
bool ChecklistModel::isProblem(Verdict verdict)
{
    return verdict == Verdict::Invalid || verdict == Verdict::Missing
        || verdict == Verdict::Unreadable || verdict == Verdict::NotRegular;
}

void ChecklistModel::append(Batch &&batch)
{
    // An empty batch would announce a last row before the first, which beginInsertRows does not
    // allow. With 100 rows present, a batch of 50 announces 100 to 149.
    if (batch.entries.empty())
        return;
    const int first = int(entries.size());
    beginInsertRows(QModelIndex(), first, first + int(batch.entries.size()) - 1);
    for (const Entry &added : batch.entries) {
        // Entries may arrive with a verdict already decided, so each is counted under its own.
        // Unknown, negative sizes must not lower the sum.
        ++counts[std::size_t(added.verdict)];
        if (added.size > 0)
            listed += added.size;
    }
    // Entries and blocks must both be in place before endInsertRows, as views may ask for the new
    // rows from then on.
    entries.insert(entries.end(), batch.entries.begin(), batch.entries.end());
    std::move(batch.blocks.begin(), batch.blocks.end(), std::back_inserter(blocks));
    endInsertRows();
}

// Moves the row from one total to the other. A verdict written without this would leave counts
// wrong; telling the views is left to the caller.
void ChecklistModel::setVerdict(Entry &row, Verdict verdict)
{
    --counts[std::size_t(row.verdict)];
    ++counts[std::size_t(verdict)];
    row.verdict = verdict;
}

// Results go before progress, so a percentage reported for a file that has ended in the same round
// is dropped. The rows named must have been appended already, as they are used as indexes
// unchecked.
void ChecklistModel::apply(const std::vector<Result> &results, const std::vector<Progress> &reading)
{
    // One signal covers everything between the first and last row touched: changes in rows 3 and
    // 90 announce 3 to 90. last stays -1 when nothing changed, and no signal is sent.
    int first = INT_MAX;
    int last = -1;
    const auto touched = [&](int row) {
        first = std::min(first, row);
        last = std::max(last, row);
    };
    for (const Result &result : results) {
        Entry &row = entries[std::size_t(result.row)];
        // The first verdict stands: a result that comes after decideWaiting, or a second one for
        // the same row, changes nothing.
        if (row.verdict != Verdict::Waiting)
            continue;
        setVerdict(row, result.verdict);
        row.readingPercent = Entry::NotReading;
        row.size = result.size;
        if (!result.reason.isEmpty())
            reasons.insert(result.row, result.reason);
        touched(result.row);
    }
    for (const Progress &file : reading) {
        Entry &row = entries[std::size_t(file.row)];
        // Clamped before it is narrowed to eight bits, where 300 would turn into 44.
        const auto percent = std::uint8_t(std::clamp(file.percent, 0, 100));
        // An unchanged percentage is skipped, which spares the views a needless repaint.
        if (row.verdict != Verdict::Waiting || row.readingPercent == percent)
            continue;
        row.readingPercent = percent;
        touched(file.row);
    }
    if (last >= 0)
        emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
}

// Settles the rows still without a verdict, for instance as not checked when a run ends early.
// Sizes are left as they are, and results arriving later for these rows are ignored by apply.
void ChecklistModel::decideWaiting(Verdict verdict)
{
    int first = INT_MAX;
    int last = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].verdict != Verdict::Waiting)
            continue;
        setVerdict(entries[i], verdict);
        entries[i].readingPercent = Entry::NotReading;
        first = std::min(first, int(i));
        last = int(i);
    }
    if (last >= 0)
        emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
}

void ChecklistModel::retranslate()
{
    // Texts are translated each time they are asked for, so it is enough to make the views ask
    // again. With no rows there is no valid last index to announce.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (!entries.empty())
        emit dataChanged(index(0, 0), index(int(entries.size()) - 1, ColumnCount - 1));
}
