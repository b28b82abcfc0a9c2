// Control helpers of the shared toolbox: focus and selection, key filters, combo boxes filled
// from the server and matched by code or number, and toolbar buttons found by key.
#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;
class QToolBar;
namespace plataforma {
class ListaImagenes;
}  // namespace plataforma

namespace Funciones_Varias {

void Pite();
// Selects from the caret to the end of the text.
void SeleccioneTexto(QWidget* control);
void EnfoqueSiPuede(QWidget* control);
// Enter moves on to the next control, as Tab does.
void AvanceConEnter(QWidget* control, int& tecla);
// Enter moves on as Tab; any other key: `rechazados` are dropped, `aBlancos` become a blank,
// and case "M" upper-cases, "m" lower-cases the rest.
void FiltreTecla(QWidget* control, int& tecla, const QString& rechazados, const QString& aBlancos,
                 const QString& caso);

void VacieCombo(QComboBox* combo);
// Empties the combo box and adds the first column of every row the statement answers.
void LleneCombo(QComboBox* combo, const QString& sql);
// The index of the first item matching the text, -1 when none. Mode "c": the item's first
// `largo` characters equal the text, case aside (largo below 1: the text plus the separator and
// its length). Mode "n": the item's number equals the text's.
int UbiqueEnCombo(const QComboBox* combo, const QString& texto, int largo, const QString& modo,
                  const QString& separador);
void BusqueEnCombo(QComboBox* combo, int largo, const QString& modo, const QString& separador);
void SincronizeCombo(const QLineEdit* caja, QComboBox* combo, int largo, const QString& modo);
void CopieCodigoCombo(QLineEdit* caja, const QComboBox* combo, const QString& separador);
template <typename Coleccion>
void VacieColeccion(Coleccion& coleccion) {
  coleccion.clear();
}

// Index (from 1) of the image whose key matches, trimmed and case aside, as IndiceBoton does
// for buttons; -1 when none or without an image list.
int IndiceImagen(const plataforma::ListaImagenes* imagenes, const QString& clave);
void MuestreBoton(const QToolBar* barra, const QString& clave, bool visible);

}  // namespace Funciones_Varias
