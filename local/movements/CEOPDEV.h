// "Operaciones que contienen títulos devueltos": the operations a delivery may not move while
// TRUSK's returns stand, with their motive; printing their report clears the return marks so the
// delivery can run again. The marks are cleared only after the document ended well, all in one
// transaction, and the screen stays open when that fails; an empty list may be left at once.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QPushButton;
class CorridaClasica;
namespace plataforma {
class Cuadricula;
}

class CEOPDEV : public QDialog {
 public:
  // `consulta`: the returned-titles query the delivery screen left in its Tag.
  CEOPDEV(const QString& consulta, QWidget* padre = nullptr);

  plataforma::Cuadricula* obs;
  QPushButton *cmdimprime, *CmdSalir;

  bool Impreso() const { return impreso_; }
  void cmdimprime_Click();
  // Escape: refused as the close box is.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  void Cargue();
  bool PuedeCerrar();
  void Imprima(CorridaClasica& corrida);
  void ImprimaEncabezado(CorridaClasica& corrida);
  bool LimpieDevoluciones();

  QString consulta_;
  bool impreso_ = false;
  std::int16_t pagina_ = 0, lineas_ = 0;
  QString fecha_, hora_;
};
