// "Borra Títulos y Cupones Digitados": undoes the typing of the chosen pending operations that
// have not moved to delivery. In one transaction it reads which operations lose their typed
// header (those of instruments whose titles are generated are left out), then deletes those
// headers and their typed rows and gives back their balance and typed-title counters.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QPushButton;
class SeleccionEntregas;

class CEBOROPE : public QWidget {
 public:
  explicit CEBOROPE(QWidget* padre = nullptr);

  SeleccionEntregas* Seleccion;
  QPushButton *CmdAceptar, *CmdReiniciar, *CmdSalir;

  void CmdAceptar_Click();
  void LimpiePantalla();
  // The statements of a deletion for the choice on the screen, in their order.
  QStringList Sentencias(const QString& mercado, bool conMercado) const;

 private:
  bool Revise();
  QString Bitacora(const QString& mercado, bool conMercado) const;
  bool HayNumero() const;
};
