// The small services report and processing screens share besides the line output: the
// server's date and time, the depository's audit trail, two checks of typed dates, the month
// names, two key filters and keystroke sending.
#pragma once

#include <QString>
#include <cstdint>

namespace plataforma {
class CajaMascara;
}

extern QString gSqlFechaHora;  // the last server date/time statement, run again on request

namespace CERUTINA {

// Style "1" to "6" picks the server's date style (yyyy/mm/dd, dd/mm/yyyy, yyyymmdd, dd/mm/yy,
// dd-mm-yyyy, dd-mm-yy); any other style repeats the last statement. Without a row both keep
// their values.
void DevuelvaFechaHoraServidor(QString& fecha, QString& hora, const QString& estilo);
void RegistreBitacora(const QString& sistema, const QString& proceso, const QString& sucursal,
                      const QString& usuario, const QString& descripcion);
// Checks a typed date, rewriting eight digits DDMMYYYY as DD/MM/YYYY; an invalid text is
// emptied after its box.
bool ValideFechaTexto(QString& fecha);
// Checks a date typed in a masked box (DD/MM/YYYY or DD-MM-YYYY); a wrong one is reported, the
// box emptied and the focus sent back to it.
void ValideFechaMascara(plataforma::CajaMascara& caja);
QString DevuelvaNombreMes(int mes);
// Key filters: the code is set to 0 when the key is dropped.
void FiltreTeclaLetra(int& tecla);
void FiltreTeclaFecha(int& tecla);
// Sends keystrokes ("{TAB}", "+{TAB}", "{ENTER}" ...) to the control with the focus, as if typed.
// Without waiting they arrive after the current handler has returned.
void EnvieTeclas(const QString& teclas, bool espere = false);

}  // namespace CERUTINA
