#pragma once
#include <QString>
#include <QStringList>

namespace kov::bd {

// Brings a working database up to date with the delivered one: every table
// of `entregada` that `trabajo` lacks is created there as delivered, with
// its indexes and its delivered rows; a table `trabajo` already has is left
// exactly as it is. One transaction: all new tables or none. Returns the
// tables added; `error` is set (and nothing changed) on failure.
QStringList incorporarTablasNuevas(const QString& trabajo, const QString& entregada, QString* error = nullptr);

} // namespace kov::bd
