// The frame shared by the move of typed titles to delivery and its reversal: the choice of
// titles, the checks of a run, the schedule, the all-or-nothing update of operations and titles
// and the audit row. CEBOLPUE and CEREVERS give their texts and states.
#pragma once

#include <QString>
#include <QWidget>

#include "local/movements/SeleccionEntregas.h"

class QPushButton;

struct TextosTraslado {
  const char* forma;             // the form and process name
  const char* titulo;            // the caption
  const char* sistema;           // audit system
  const char* tituloConfirme, *textoConfirme;
  const char* solaSinNumero;     // "only this one" without a number
  const char* finalizada;        // the finished message
  const char* fallida;           // the message when the server refused the update
};

class TrasladoEntregas : public QWidget {
 public:
  QString Tag;  // the returned-titles query handed to the returned-titles screen
  SeleccionEntregas* Seleccion;
  QPushButton *CmdAceptar, *CmdReiniciar, *cmdImpresora = nullptr, *CmdSalir;

  void CmdAceptar_Click();
  void LimpiePantalla();

 protected:
  TrasladoEntregas(const TextosTraslado& textos, const AjustesSeleccion& ajustes, bool reversion, QWidget* padre);
  static inline const QString kTitulo = QStringLiteral("Quadris Sentoria");

 private:
  void Avise(const QString& texto, bool pite = true);
  bool Revise();
  bool Confirme();
  bool HorarioValido();
  bool HayDevueltos(const CriteriosEntrega& c);
  void Traslade(const CriteriosEntrega& c);
  QString EstadoOrigen() const;
  QString EstadoDestino() const;
  void Termine(const QString& texto, bool pite);

  TextosTraslado textos_;
  bool reversion_;
};
