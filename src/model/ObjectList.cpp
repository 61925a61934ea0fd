/*
 * Keeps the rows of a list model in step with the objects it owns as their parent. adopt() and
 * remove() wrap each change in the begin and end calls that views rely on.
 */
#include "model/ObjectList.h"

int ObjectListModel::rowCount(const QModelIndex& parent) const
{
    // A row has no children, so the list stays flat.
    return parent.isValid() ? 0 : count();
}

QVariant ObjectListModel::data(const QModelIndex& index, int role) const
{
    return role == Qt::UserRole ? QVariant::fromValue(m_objects.value(index.row())) : QVariant();
}

QHash<int, QByteArray> ObjectListModel::roleNames() const
{
    return {{Qt::UserRole, "item"}};
}

void ObjectListModel::remove(QObject* object)
{
    const int row = static_cast<int>(m_objects.indexOf(object));
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_objects.removeAt(row);
    endRemoveRows();
    object->deleteLater();
    Q_EMIT countChanged();
}

void ObjectListModel::clear()
{
    // Goes from the end, so that no remaining row shifts.
    while (!m_objects.isEmpty())
        remove(m_objects.constLast());
}

void ObjectListModel::adopt(int row, QObject* object)
{
    object->setParent(this);
    beginInsertRows({}, row, row);
    m_objects.insert(row, object);
    endInsertRows();
    Q_EMIT countChanged();
}
