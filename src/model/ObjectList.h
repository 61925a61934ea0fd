#pragma once

#include <QAbstractListModel>

#include <memory>

/// A list of objects as a layout sees it: one row each, under the role "item".
class ObjectListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int count() const { return static_cast<int>(m_objects.size()); }

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The object stays valid until control returns to the event loop, since it is often the one
    /// that asked to go. One that is not in the list is left alone.
    void remove(QObject* object);
    void clear();

Q_SIGNALS:
    void countChanged();

protected:
    void adopt(int row, QObject* object);

    QObjectList m_objects;
};

/// Owns its objects. A change leaves the other rows, and their animations, undisturbed.
template <typename T>
class ObjectList : public ObjectListModel {
public:
    T* insert(int row, std::unique_ptr<T> object)
    {
        adopt(row, object.get());
        return object.release();
    }

    T* append(std::unique_ptr<T> object) { return insert(count(), std::move(object)); }

    /// A copy, so the list may be changed while it is walked.
    QList<T*> items() const
    {
        return where([](const T*) { return true; });
    }

    template <typename Test>
    QList<T*> where(Test test) const
    {
        QList<T*> found;
        for (QObject* object : m_objects) {
            if (test(static_cast<T*>(object)))
                found.append(static_cast<T*>(object));
        }
        return found;
    }

    /// The first that passes `test`, or null.
    template <typename Test>
    T* find(Test test) const
    {
        return where(test).value(0);
    }
};
