/*
 * Fills in a pop-up and handles its button: a plain message closes, while typed text must fit in
 * length before the callback gets it.
 */
#include "views/AlertMsg.h"

#include "client/core/model/Texts.h"

AlertMsg::AlertMsg(const QString& content, const QString& title, bool modal, bool removeOnHide)
    : m_removeOnHide(removeOnHide)
{
    setContentText(content);
    setTitleText(title);
    setModal(modal);
}

void AlertMsg::askForInput(const QString& errorLine, QObject* owner,
                           std::function<void(const QString&)> callback)
{
    setIsInput(true);
    setErrContentText(errorLine);
    m_owner = owner;
    m_callback = std::move(callback);
}

void AlertMsg::onButton()
{
    // Once the owner is gone, the button just closes, whatever was typed.
    if (m_callback && m_owner) {
        // Spaces do not count: "a b c" has 3 symbols and is refused.
        const QString text = inputText().remove(' ');
        if (text.size() < 4 || text.size() > 15)
            return setErrContentText(Texts::Get("Enter between 4 and 15 symbols"));
        m_callback(text);
    }
    close();
}
