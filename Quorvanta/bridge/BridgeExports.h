#pragma once

#include "bridge/CallLogEntry.h"
#include "bridge/PhoneContact.h"
#include "bridge/SmsConversation.h"
#include "bridge/SmsMessage.h"

#include <QHash>
#include <QList>
#include <QString>

// The texts the contacts, calls and messages screens save: a vCard 3.0 file and two CSV tables
// with Korean headers. The screens write them as UTF-8 without a byte-order mark.
QString exportContactsVCard(const QList<PhoneContact> &contacts);
QString exportCallLogCSV(const QList<CallLogEntry> &entries);
// Only conversations with messages under their thread id give rows, in the map's order.
QString exportMessagesCSV(const QList<SmsConversation> &conversations,
                          const QHash<QString, QList<SmsMessage>> &messagesByThread);
