// Adjustments to many securities accounts of one depositant and branch at once: a ten-field
// file loaded into marbo..AJUSTES_CUENTAS, processed by the server for the other systems and
// the central registry, and two files written back: the depositant's active accounts or those
// in error, and the result of today's processing. The business rules live in the procedures;
// the screen gathers depositant and branch, guards the order of the steps and moves the files.
// A depositant's own user (not the exchange, not the regulator's supervision) works on its own
// depositant and branch only.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "platform/ui/BarraHerramientas.h"

class EtiquetaClic;
class QLineEdit;
class QRadioButton;
namespace plataforma {
class BarraEstado;
}

class CIMODCTA : public QWidget {
 public:
  explicit CIMODCTA(QWidget* padre = nullptr);

  EtiquetaClic *etNem_dep, *etNem_suc;
  QLineEdit *txDepositante, *txSucursal, *txNom_dep, *txNom_suc;
  QRadioButton *optActivas, *optError;
  QRadioButton *optVelmor, *optLegados;
  plataforma::BarraHerramientas* BarraMenu;
  plataforma::BarraEstado* BarraEstado;

  // Every toolbar key comes here (compared in lower case).
  void Tecla(const QString& clave);

  void Cargue();
  void Procese();
  void CargueArchivoAjustes(bool eliminePendientes);
  void ExtraigaCuentas();
  void GenereArchivoResultado();

  // The load call of one file line; neither call nor reason when a field is empty and the line
  // is skipped; the reason alone when the line is refused (more fields than ten, a value longer
  // than its parameter).
  struct LineaCarga {
    QString llamada, motivo;
  };
  static LineaCarga LlamadaCarga(const QString& linea);

 private:
  void CreeControles();
  void Conecte();
  bool DatosCompletos();
  // The depositant and branch as a condition on marbo..AJUSTES_CUENTAS.
  QString Condicion(bool conSucursal = true) const;
  bool Existe(const QString& condicion) const;
  void EscribaArchivo(const QString& nombre, const QString& encabezado);
  void MuestreRechazos(const QStringList& lineas) const;
};
