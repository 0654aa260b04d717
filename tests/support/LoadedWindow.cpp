#include "support/LoadedWindow.h"

#include "platform/ui/Windows.h"

#include <QApplication>
#include <typeinfo>

Form* LoadedWindow(const QString& name)
{
    // Every window is top-level; the registry knows each loaded one by its class.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* form = dynamic_cast<Form*>(widget);
        if (form && form->Name() == name && Windows::find(typeid(*form)) == form)
            return form;
    }
    return nullptr;
}
