// "Informe de operaciones pendientes": the pending sale operations of international custody,
// by currency. From the menu the user gives depositant, branch and days; from the pending-sale
// screen the report lists the operations of that screen's search. The screen owns the heading,
// the currency title and total, and a column reader.
#pragma once

#include <QString>
#include <QVariant>

#include "foundation/NumeroDecimal.h"
#include "intl/reports/CIINOPEPEN_Parametros.h"
#include "intl/reports/MarcoInforme.h"

class QCheckBox;

class CIINOPEPEN : public MarcoInforme {
 public:
  struct Estado {
    QString moneda;  // "[", code, "] ", name
    ModUtil::NumeroDecimal nominal, saldo;
    int registros = 0;
  };

  explicit CIINOPEPEN(QWidget* padre = nullptr);
  // A window of the report on the operations of a search: the condition and its words.
  static CIINOPEPEN* ConCriterio(const QString& criterio, const QString& descripcion);

  // The criterion must be set before the load.
  void Cargue();
  void ProceseBoton(const QString& clave);
  CIINOPEPEN_Parametros Parametros() const;
  const CIINOPEPEN_Parametros& UltimosParametros() const { return ultimos_; }
  // The depositant's rule: its lowest branch, both named with warnings.
  void CompleteSucursal();

  void InicieCorrida(CorridaClasica& corrida) override;
  void encabezado() override;
  // Never forced: a new page only when the page is full.
  void SaltePagina(CorridaClasica& corrida);
  void ImprimaTituloMoneda(CorridaClasica& corrida);
  void ImprimaTotalMoneda(CorridaClasica& corrida);
  static QVariant DevuelvaColumna(int columna);

  // The run: the procedure from the menu, the search's select with a criterion; false when it
  // did not end well or had nothing to show.
  bool GenereInforme(const CIINOPEPEN_Parametros& p);
  // The statement of a run; the days already read as a whole number.
  static QString SentenciaInforme(const CIINOPEPEN_Parametros& p, int dias);
  // The current row: its currency's title or the previous currency's total first.
  void ImprimaLinea(CorridaClasica& corrida);

  QString pCriterio, pDescripcion;
  Estado estado;

  QLineEdit *txNem_dep, *txNom_dep, *txNem_suc, *txNom_suc, *txDias, *txFecha;
  QCheckBox* veIncluir_completas;
  EtiquetaClic *etNem_dep, *etNem_suc;

 private:
  void Produzca(CorridaClasica& corrida, const CIINOPEPEN_Parametros& p);
  static void EscribaArchivo(const CIINOPEPEN_Parametros& p);
  void ImprimaCriterio(CorridaClasica& corrida, const QString& descripcion);
  void ImprimaNotas(CorridaClasica& corrida);

  CIINOPEPEN_Parametros ultimos_;
};
