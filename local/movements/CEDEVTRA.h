// The observation of a direct transfer: typed before the seller presents it ("Motivo del
// Traspaso Directo") and before the buyer returns it ("Devolución de Traspaso Directo"). The
// answer goes back through the two globals below; the caller clears them before each showing.
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

extern bool gTraspasoConfirmado;
extern QString gObservacionTraspaso;

class CEDEVTRA : public QDialog {
 public:
  explicit CEDEVTRA(QWidget* padre = nullptr);

  // Clears the globals, shows a fresh dialog and answers gTraspasoConfirmado.
  static bool PidaObservacion(const QString& titulo, const QString& numero, const QString& fecha,
                              QWidget* padre);

  QLineEdit *txtnum_ope, *txtfec_ope, *txtobserva;
  QPushButton *CmdAceptar, *CmdReiniciar, *CmdSalir, *cmdrelleno;

  void CmdAceptar_Click();

 private:
  void Avise(const QString& texto);
};
