// Rights, version gate, process schedule and audit rows: the security services the main window
// runs once after login and that processing screens call before they run or after a change.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace CEACCESS {

// Enables the menu items of `ventana` whose codes sp_acceso grants the user for `sistema`, then
// selects gBaseDatosTrabajo. A granted item with no opener (AbridoresMenu) stays disabled.
void HabiliteMenus(QWidget& ventana, const QString& sistema);
// 0 when the version registered for `sistema` equals `version`, else 1 (after its messages).
int VerifiqueVersion(const QString& sistema, const QString& version);
// -1 when the process may run now for that depositor and branch, 0 when it may not.
int VerifiqueHorario(const QString& proceso, const QString& depositante, const QString& sucursal);
void RegistreBitacora(const QString& sistema, const QString& proceso, const QString& usuario,
                      const QString& datos);

QString AjusteIzquierda(const QString& texto, int ancho);
QString AjusteDerecha(const QString& texto, int ancho);
void LeaColumna(QString& salida, int columna);
int FiltreDigito(int tecla);
// Mode 1 masks an amount, mode 2 undoes it; any other mode gives 0.
double EnmascareMonto(double monto, int modo);

}  // namespace CEACCESS
