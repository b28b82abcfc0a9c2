// "Títulos por Entregar a la Central": the delivery letter of a depositant or an issuer, to the
// printer or the viewer. After a printer run that ended well, the rows the letter printed are
// marked as printed in the delivery letter ("2"), all in one transaction.
#pragma once

#include <QDialog>
#include <QString>

class EntidadInforme;
class QPushButton;
class QRadioButton;
struct LlaveTitulo;

class CENTRECE : public QDialog {
 public:
  explicit CENTRECE(QWidget* padre = nullptr);

  EntidadInforme* Entidad;
  QRadioButton *Colones, *dolares, *Monedas, *MP, *MS, *AMBOS, *Marbo, *Comprador, *Vendedor, *Todos;
  QRadioButton *Impresos, *NoImpresos, *AMBAS;
  QPushButton *cmdimprime, *cmdvisualizar, *CmdSalir;

  void GenereCarta(const QString& destino);
  // The letter's statement for the choices on the screen.
  QString Sentencia() const;

 private:
  void LeaHoraServidor();
  bool Marque(const std::vector<LlaveTitulo>& impresos);
};
