// "Informe de ventas pendientes de asignar": the sale operations whose securities are not yet
// fully assigned, as an HTML page or a workbook, filtered by seller and buyer, settlement
// cut-off date, operation type, market and origin. A depositant's own users are the seller.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "intl/reports/CIINVENPEN_Parametros.h"
#include "intl/reports/MarcoInforme.h"

class QCheckBox;
class QPushButton;
namespace plataforma {
class CajaMascara;
}

class CIINVENPEN : public MarcoInforme {
 public:
  explicit CIINVENPEN(QWidget* padre = nullptr);

  void Cargue();
  // Keys compared in small letters.
  void ProceseBoton(const QString& clave);
  CIINVENPEN_Parametros Parametros() const;
  const CIINVENPEN_Parametros& UltimosParametros() const { return ultimos_; }
  // No printed pages: the document has no page heading.
  void encabezado() override {}

  // The procedure's call of a run.
  static QString SentenciaInforme(const CIINVENPEN_Parametros& p);
  // The run: the procedure, then the whole document or none; false when none was written.
  bool GenereDocumento(const CIINVENPEN_Parametros& p);
  // The documents from the procedure's rows (22 columns each); both throw ErrorInforme when the
  // file cannot be written, leaving an older one as it was.
  static void EscribaHtml(const QString& ruta, const QString& corte, const std::vector<QStringList>& filas);
  static void EscribaLibro(const QString& ruta, const std::vector<QStringList>& filas);

  QLineEdit *txpue_ven, *txnom_pue_ven, *txsuc_ven, *txnom_suc_ven;
  QLineEdit *txpue_com, *txnom_pue_com, *txsuc_com, *txnom_suc_com;
  plataforma::CajaMascara* txfec_liq;
  QCheckBox *toTodas, *to01, *to02, *to03, *meTodos, *me01, *me02;
  QCheckBox *origenTodos, *origen01, *origen02, *origen03, *origen04, *origen05, *origen06;
  QLineEdit* txNombreArchivo;
  QPushButton* Command2;
  QCheckBox* veAbrir;
  EtiquetaClic *etpue_ven, *etsuc_ven, *etpue_com, *etsuc_com;

 private:
  // A seller's or buyer's depositant and branch with their rules and lookups.
  void InstaleDepositante(EtiquetaClic* etDep, EtiquetaClic* etSuc, QLineEdit* dep, QLineEdit* suc, QLineEdit* nomDep,
                          QLineEdit* nomSuc);
  CIINVENPEN_Parametros ultimos_;
};
