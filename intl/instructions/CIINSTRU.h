// The lines imported from the custodian's file that the user may turn into instructions: one
// is accepted into gInstruccionImportada, or deleted.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

namespace plataforma {
class BarraHerramientas;
class Cuadricula;
}  // namespace plataforma

// The line accepted last: type, account, counterparty, closing and trade dates (DD/MM/YYYY),
// ISIN, nominal and amount; with the flag that it must leave the import table on the next save.
extern QStringList gInstruccionImportada;
extern bool gImportadaAceptada;

class CIINSTRU : public QDialog {
 public:
  explicit CIINSTRU(QWidget* padre = nullptr);

  plataforma::Cuadricula* tabla;
  plataforma::BarraHerramientas* Toolbar1;

  // False when the user has no imported line (the form then closes).
  bool LleneImportadas();
  void AcepteFila();

  // The restriction to the company's own accounts; empty for the exchange itself.
  static QString Restriccion();
  // Deletes one stored line equal to `linea` (the eight values as the list shows them), never
  // more than one; false when the server refused.
  static bool BorreImportada(const QStringList& linea);

 private:
  void Elimine();
  int marcada_ = -1;
};
