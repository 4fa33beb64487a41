#include "problemsfilter.h"

#include "checklistmodel.h"

ProblemsFilter::ProblemsFilter(ChecklistModel *source, QObject *parent)
    : QSortFilterProxyModel(parent)
    , model(source)
{
}

void ProblemsFilter::setProblemsOnly(bool problemsOnly)
{
    if (only == problemsOnly)
        return;
    only = problemsOnly;
    // Off, the filter does not follow the model at all: every batch of a long list would
    // otherwise cost it a walk over its mapping of all rows.
    setSourceModel(only ? model : nullptr);
}

bool ProblemsFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    // The records themselves, not their QVariant form: a million rows are asked at once.
    return ChecklistModel::isProblem(model->entry(sourceRow).verdict);
}
