// Dates of the shared toolbox: typed and shown DD/MM/YYYY, sent to the server as YYYYMMDD.
// NormaliceFecha, ConviertaFechaSql and CompleteFecha are in Funciones_Varias.h.
#pragma once

#include <QString>
#include <QVariant>

class QWidget;

namespace Funciones_Varias {

// YYYYMMDD as DD/MM/YYYY, or DDMMYYYY without separator.
QString ConviertaFechaPantalla(const QString& fechaSql, bool conSeparador = true);
// The date in words: "15 DE MARZO DE 2024"; "*FECHA INCORRECTA*" for an invalid date; empty
// for an empty date when allowed.
QString EscribaFechaLarga(const QString& fecha, bool permiteVacia);
// The date a text stands for (a QDate); null when the text is empty or no date.
QVariant ConviertaTextoFecha(const QString& texto);
// Checks the date typed in a text or masked box and writes it back DD/MM/YYYY. An empty date
// passes when allowed (`blancoVacio` leaves the box empty, a masked box shows its empty mask);
// an invalid one says "Fecha incorrecta" when `avise` (with a beep unless `sinPitido`) and the
// focus goes back to the box.
bool ValideFecha(QWidget* control, bool permiteVacia, bool avise, bool sinPitido, bool blancoVacio);
// Says "Fecha incorrecta" (with a beep unless `sinPitido`) and gives the focus back to the box:
// for a screen that checks a date of its own form (DD-MM-YYYY) before it sends it.
void AviseFechaIncorrecta(QWidget* control, bool sinPitido = false);

}  // namespace Funciones_Varias
