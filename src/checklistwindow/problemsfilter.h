#pragma once

#include <QSortFilterProxyModel>

class ChecklistModel;

// The problems of a ChecklistModel: files that are invalid, missing or could not be read.
// It follows the model only while it is switched on; a view shows the model itself
// otherwise.
class ProblemsFilter : public QSortFilterProxyModel
{
public:
    explicit ProblemsFilter(ChecklistModel *model, QObject *parent = nullptr);

    void setProblemsOnly(bool only);
    bool problemsOnly() const { return only; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    ChecklistModel *model;
    bool only = false;
};
