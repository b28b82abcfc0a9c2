// The value of an engine field's control as the engines read, write, clear and send it, and
// the grid helpers of the engines.
#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "foundation/CampoMotor.h"

namespace plataforma {
class BarraEstado;
class Cuadricula;
}  // namespace plataforma

namespace Funciones_Varias {

QString DevuelvaValorCampo(const CampoMotor& campo);
bool TieneValorCampo(const CampoMotor& campo);
bool EsCampoVacio(const CampoMotor& campo);
// Writes the value (null: no item, grey, or empty) and answers what the control then holds.
QString AsigneValorCampo(const CampoMotor& campo, const QVariant& valor);
void LimpieControl(const CampoMotor& campo, const QString& texto);
bool ControlHabilitado(const CampoMotor& campo);
// Clears every field (only the enabled ones when asked); N fields get "0" when `ceros`.
template <typename Campos>
void LimpieCampos(const Campos& campos, bool soloHabilitados, bool ceros);
// The SQL literal of the field's value; "NULL" for an empty nullable field.
QString ValorSqlCampo(const CampoMotor& campo, bool sinApostrofes = false);
// The text of a masked box without its mask's literal characters (other controls: the text).
QString TextoSinMascara(const QWidget* control);
// A number field's text: a masked box's without its prompt characters and commas.
QString TextoNumero(const QWidget* control);
// The control's text as a text box, masked box or label holds it.
QString TextoControl(const QWidget* control);
void FijeTextoControl(QWidget* control, const QString& texto);
// The control's text replaced by Rellene of it.
void RelleneCampo(QWidget* control, int ancho, const QString& relleno, bool aLaDerecha,
                  bool ceroComoBlancos);
// A number as typed, checked: an optional minus, digits, at most one point, no grouping. Written
// in plain decimal form without superfluous zeros, never through a binary floating value.
bool EsNumeroBienFormado(const QString& texto);
QString NumeroPlano(const QString& texto);

// The first row whose cell in `columna` equals `valor`, or -1; on a column sorted ascending
// the search stops at the first greater cell.
int BusqueEnCuadricula(const plataforma::Cuadricula& cuadricula, int columna,
                       const QString& valor, bool ordenada);
void AjusteAnchoCuadricula(plataforma::Cuadricula& cuadricula);
// Empties the grid and adds every row of the current result, every column as text; the
// status shows the count as it grows. Answers the rows added.
int LleneCuadriculaConResultado(plataforma::Cuadricula& cuadricula, plataforma::BarraEstado* barra);

template <typename Campos>
void LimpieCampos(const Campos& campos, bool soloHabilitados, bool ceros) {
  for (const auto& c : campos) {
    if (!c->Objeto || (soloHabilitados && !ControlHabilitado(*c))) continue;
    LimpieControl(*c, ceros && c->Tipo() == QLatin1String("N") ? QStringLiteral("0") : QString());
  }
}

}  // namespace Funciones_Varias
