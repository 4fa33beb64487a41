#pragma once

#include <QSortFilterProxyModel>

class ChecklistModel;

// Passes every row of a ChecklistModel, or only its problems: files that are invalid,
// missing or could not be read.
class ProblemsFilter : public QSortFilterProxyModel
{
public:
    explicit ProblemsFilter(ChecklistModel *model, QObject *parent = nullptr);

    void setProblemsOnly(bool only);
    bool problemsOnly() const { return only; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    const ChecklistModel *model;
    bool only = false;
};
