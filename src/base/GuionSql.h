#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace kov::plataforma {

// Splits an SQL script into statements at top-level ";", honouring quoted
// texts ('..', "..", [..]) and "--" / "/* */" comments.
QStringList dividirSentencias(const QString& guion);

// Runs every statement of a script inside one transaction. On failure the
// transaction is rolled back and `error` says which statement failed.
bool ejecutarGuion(QSqlDatabase& db, const QString& guion, QString* error = nullptr);

} // namespace kov::plataforma
