#pragma once

#include "base/reflection/type_builder.h"
#include "engine/scene/component.h"

namespace QAL::UI {

/// One row of a `BaseUIList`.
template <class Data>
class BaseUIListItem : public engine::Component {
public:
    virtual void OnAdded(Data element) { data = std::move(element); }
    /// The place to let go of what the row has subscribed to.
    virtual void OnRemoved() {}
    /// Redraws the row from `data`.
    virtual void Refresh() {}

    Data data{};
};

/// Shows one copy of a hidden template row for each element.
template <class Row, class Data>
class BaseUIList : public engine::Component {
public:
    static void Describe(base::TypeBuilder<BaseUIList>& type) {
        type.Field("listItem", &BaseUIList::listItem).Method("BuildList", &BaseUIList::BuildList);
    }

    const std::vector<base::Ref<Row>>& list() const { return _list; }

    /// Clears the list. An override calls this and then adds its rows.
    virtual void BuildList() { ClearList(); }

    virtual void ClearList() {
        for (const base::Ref<Row>& row : std::exchange(_list, {})) {
            if (!row) continue;
            row->OnRemoved();
            row->object().Destroy();
        }
    }

    virtual void AddItem(Data element) {
        const base::Ref<Row> row = engine::Instantiate(listItem, listItem->object().parent());
        row->object().SetActive(true);
        row->OnAdded(std::move(element));
        row->Refresh();
        _list.push_back(row);
    }

    virtual void RefreshListItems() {
        for (const base::Ref<Row>& row : std::vector(_list)) {
            if (row) row->Refresh();
        }
    }

    base::Ref<Row> listItem;  ///< The template row.

protected:
    void OnCreate() override { listItem->object().SetActive(false); }

private:
    std::vector<base::Ref<Row>> _list;
};

}  // namespace QAL::UI
