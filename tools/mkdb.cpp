// Builds the delivered database from the SQL files given on the command line.
#include "platform/GuionSql.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() < 3) {
        err << "usage: kovalis-mkdb OUTPUT.mdb FILE.sql...\n";
        return 2;
    }
    if (QFile::exists(args[1])) {
        err << "kovalis-mkdb: " << args[1] << " already exists\n";
        return 1;
    }
    int rc = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mkdb"));
        db.setDatabaseName(args[1]);
        if (!db.open()) {
            err << "kovalis-mkdb: cannot create " << args[1] << "\n";
            return 1;
        }
        QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        for (int i = 2; i < args.size() && rc == 0; ++i) {
            QFile f(args[i]);
            if (!f.open(QIODevice::ReadOnly)) {
                err << "kovalis-mkdb: cannot read " << args[i] << "\n";
                rc = 1;
                break;
            }
            QString error;
            if (!kov::plataforma::ejecutarGuion(db, QString::fromUtf8(f.readAll()), &error)) {
                err << "kovalis-mkdb: " << args[i] << ": " << error << "\n";
                rc = 1;
            }
        }
        QSqlQuery(db).exec(QStringLiteral("VACUUM"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("mkdb"));
    if (rc != 0)
        QFile::remove(args[1]);
    return rc;
}
