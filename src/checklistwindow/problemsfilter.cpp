#include "problemsfilter.h"

#include "checklistmodel.h"

ProblemsFilter::ProblemsFilter(ChecklistModel *source, QObject *parent)
    : QSortFilterProxyModel(parent)
    , model(source)
{
    setSourceModel(source);
}

void ProblemsFilter::setProblemsOnly(bool problemsOnly)
{
    if (only == problemsOnly)
        return;
    only = problemsOnly;
    invalidateRowsFilter();
}

bool ProblemsFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    // The records themselves, not their QVariant form: a million rows are asked at once.
    return !only || ChecklistModel::isProblem(model->entry(sourceRow).verdict);
}
