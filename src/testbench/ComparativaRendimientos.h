#pragma once
#include "kit/VentanaComandos.h"

namespace kov::pruebas {

// "Comparativa rendimientos": starts the configured spreadsheet program on
// the comparison workbook kovalis.xls of the application folder.
class ComparativaRendimientos : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit ComparativaRendimientos(QWidget* padre = nullptr);

    void cmdAbrirExcel_Click();
    void AbrirExcel();
};

} // namespace kov::pruebas
