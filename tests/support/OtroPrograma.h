#pragma once
// Another program holding the database file: an exclusive transaction on a
// connection of its own for as long as this lives (or until soltar()).
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace kovtest {

class OtroPrograma {
public:
    explicit OtroPrograma(const QString& ruta)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kNombre);
            db.setDatabaseName(ruta);
            tomado_ = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
        }
    }
    ~OtroPrograma()
    {
        soltar();
        QSqlDatabase::removeDatabase(kNombre);
    }
    OtroPrograma(const OtroPrograma&) = delete;
    OtroPrograma& operator=(const OtroPrograma&) = delete;

    bool tomado() const { return tomado_; }
    void soltar()
    {
        QSqlDatabase db = QSqlDatabase::database(kNombre, false);
        if (tomado_)
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        tomado_ = false;
        db.close();
    }

private:
    static inline const QString kNombre = QStringLiteral("kovtest-otro-programa");
    bool tomado_ = false;
};

} // namespace kovtest
