// Session parameters (the command-line switches, or the parameter line the login saved) and
// the settings files.
#pragma once

#include <QString>
#include <cstdint>

class QComboBox;
class QListWidget;

namespace ModUtil {

// The value of switch `letra` (only its last character counts; the caller's text receives it,
// upper-cased). Read from the real command line when it is longer than 40 characters, else from
// gLineaComandos.
QString DevuelvaParametro(QString& letra);
QString DevuelvaParametro(const char* letra);
// After an interactive login whose real command line named another identity, the identity
// switches (u, t, e, g, i, p) are read from gLineaComandos, the login's own values.
void FijeIdentidadDelIngreso(bool activa);

QString LeaIni(const QString& archivo, const QString& seccion, const QString& clave,
               const QString& defecto);
QString LeaSistemasIni(const QString& clave);
std::int16_t LeaParametroNumerico(const QString& clave);

QString DevuelvaTituloAplicacion();
void FijeTituloAplicacionPrograma(const QString& titulo);  // set once by each program's main()

void EscribaIni(const QString& archivo, const QString& seccion, const QString& clave,
                const QString& valor);
void EscribaSistemasIni(const QString& clave, const QString& valor);
void LleneComboClaves(QComboBox* caja, const QString& archivo, const QString& seccion);
void LleneComboClaves(QListWidget* lista, const QString& archivo, const QString& seccion);

}  // namespace ModUtil
