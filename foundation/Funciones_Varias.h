// Text, date and row helpers shared by every screen.
#pragma once

#include <QString>
#include <QVariant>

class QAction;
class QToolBar;

namespace Funciones_Varias {

// Reads the next row of the current result set; true when one was read.
bool HayFila();
// Column n (from 1) of the current row, as text.
QString DevuelvaColumna(int n);

// Dates: DD/MM/YYYY on screen, YYYYMMDD to the server.
bool NormaliceFecha(QString& fecha, bool permiteVacia);
QString ConviertaFechaSql(const QString& fecha);
QString CompleteFecha(const QString& fecha);

// Texts.
bool EsVacio(const QVariant& valor);
QString CorteLinea(QString& texto, int ancho);
QString ArmeLineaTresPartes(const QString& izquierda, const QString& centro,
                            const QString& derecha, int ancho);

// The SQL literal of a typed value by its field type (C, N, L, F); for display, dates stay
// DD/MM/YYYY.
QString LiteralSegunTipo(const QString& valor, const QString& tipo, bool paraMostrar = false);

// Toolbar buttons are the toolbar's actions, keyed by their object name. Index from 1; -1 when
// no button has the key (trimmed, without regard to case); 0 when there is no toolbar.
int IndiceBoton(const QToolBar* barra, const QString& clave);
QAction* BotonDeClave(const QToolBar* barra, const QString& clave);
void CambieAyudaBoton(const QToolBar* barra, const QString& clave, const QString& ayuda);

// A yes/no box: the message + ", ¿" + the question + "?"; true on yes.
bool Pregunte(const QString& mensaje, const QString& pregunta, const QString& titulo);

}  // namespace Funciones_Varias
