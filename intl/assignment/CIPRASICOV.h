// Relates the buyer's client lines of a purchase to the sales (or sale offers) made from it,
// until every sale is covered, and stores the relations under the caller's temporary key.
#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

#include "intl/assignment/VinculoOfertas.h"

class QGroupBox;
class QLineEdit;
namespace plataforma {
class BarraHerramientas;
class CajaMascara;
class Cuadricula;
}  // namespace plataforma

class CIPRASICOV : public QDialog {
 public:
  explicit CIPRASICOV(QWidget* padre = nullptr);

  bool pFungible = false;
  bool pSinCustodia = false;
  QString pLlave;
  // "NO" once the relations are stored or nothing changed; any other way out leaves "SI",
  // the window frame included, so the caller never goes on without stored relations.
  QString pCancela = QStringLiteral("SI");

  // The server's proposal (client, titles, face value per title, sale, custody, sub-custody)
  // and the buyer's own lines; shapes the grids for the kind of security.
  void Llene(const std::vector<VinculoOfertas::Linea>& lineas, const QStringList& nombres,
             const std::vector<QStringList>& propuesta);
  void Asocie();
  void Menu_ButtonClick(const QString& clave);
  const VinculoOfertas& Vinculo() const { return vinculo_; }

  QLineEdit* txOperacion;
  plataforma::CajaMascara* txVendido;
  QGroupBox *Marco1, *Marco2, *Marco3;
  plataforma::Cuadricula *Distribucion, *Ventas, *Relaciones;
  plataforma::BarraHerramientas* Menu;

 private:
  void Confirme();
  bool Guarde();
  // Writes the model into the grids, leaving alone the cell whose edit is being committed.
  void Refresque(int filaEditada = -1, int columnaEditada = -1);

  VinculoOfertas vinculo_{false};
  QStringList nombres_;  // the lines' client names, shown only
};
