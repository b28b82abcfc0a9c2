// The keys that print the current instruction and that start a new one from a line imported
// from the custodian's file, filled field by field as the user would type it.
#include <QComboBox>
#include <QLineEdit>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/instructions/CIINININ.h"
#include "intl/instructions/CIINSTRU.h"
#include "intl/instructions/CIMAINSTRU.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/Listas.h"
#include "platform/ui/Mensajes.h"

namespace cimainstru_importar_cpp {

// DD/MM/YYYY as typed into a date box: DDMMYYYY.
QString Tecleada(const QString& fecha) { return fecha.left(2) + fecha.mid(3, 2) + fecha.mid(6, 4); }

void Escriba(QLineEdit* caja, const QString& valor) {
  if (auto* mascara = qobject_cast<plataforma::CajaMascara*>(caja))
    mascara->FijeTexto(valor);
  else
    caja->setText(valor);
}

}  // namespace cimainstru_importar_cpp

void CIMAINSTRU::Imprima() {
  CIINININ forma(this);
  const int fila = Instrucciones->FilaActual();
  if (fila >= 0 && fila < Instrucciones->CantidadFilas()) forma.pInstruccion = NumeroEnFila(fila).toInt();
  forma.Cargue();
  plataforma::MuestreModal(forma);
}

// After the steps `agregar` shares: an imported line chosen and its values typed in.
void CIMAINSTRU::Importe() {
  ModUtil::EjecuteSql(QStringLiteral("select TIPO, CUENTA, CONTRAPARTE, convert(char(10),FECHA_CIERRE,105), "
                                     "convert(char(10),FECHA_NEGOCIACION,105), ISIN, NOMINAL, NEGOCIADO "
                                     "from INT_INST_CLEARSTREAM ") +
                      CIINSTRU::Restriccion());
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  if (!hay) return void(plataforma::MsgBox(QStringLiteral("No existen instrucciones importadas de Clearstream")));
  plataforma::ElijaIndice(coCod_instruccion, coCod_instruccion->count() > 0 ? 0 : -1);
  CIINSTRU lista(this);
  if (!lista.LleneImportadas()) return;
  plataforma::MuestreModal(lista);
  // Left without a choice: nothing is filled.
  if (!gImportadaAceptada || gInstruccionImportada.size() < 8) return;
  LleneImportada(gInstruccionImportada);
}

// An account the combo does not list belongs to another custodian (or, for the exchange, to a
// depositant not chosen yet): those are chosen first, as the user would, so the combo lists it.
bool CIMAINSTRU::ElijaDuenoDeCuenta(const QString& cuenta) {
  for (int i = 0; i < coNum_cuenta->count(); ++i)
    if (coNum_cuenta->itemText(i).left(cuenta.size()) == cuenta) return true;
  ModUtil::EjecuteSql(QStringLiteral("select cod_custodio, depositante from custodia..INT_CUENTA_CUSTODIO "
                                     "where num_cuenta = ") +
                      ModUtil::EncierreEnComillas(cuenta) + QStringLiteral(" and estado = 1"));
  const bool hay = Funciones_Varias::HayFila();
  const QString custodio = hay ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
  const QString depositante = hay ? Funciones_Varias::DevuelvaColumna(2).trimmed() : QString();
  ModUtil::CanceleResultados();
  if (!hay) return true;  // the account's own check says it is unknown
  if (coDepositante->isEnabled() && !depositante.isEmpty() && txNem_dep->text().trimmed() != depositante) {
    plataforma::ElijaIndice(coDepositante, Funciones_Varias::UbiqueEnCombo(coDepositante, depositante + QLatin1Char(' '),
                                                                          depositante.size() + 1, QStringLiteral("c"),
                                                                          QStringLiteral(" ")));
    coDepositante->setFocus();
    if (!plataforma::SalgaHacia(coDepositante, coCod_custodio)) return false;
  }
  if (txCod_custodio->text().trimmed() == custodio) return true;
  plataforma::ElijaIndice(coCod_custodio,
                          Funciones_Varias::UbiqueEnCombo(coCod_custodio, custodio, 0, QStringLiteral("n"), QStringLiteral(" ")));
  coCod_custodio->setFocus();
  return plataforma::SalgaHacia(coCod_custodio, coNum_cuenta);
}

void CIMAINSTRU::LleneImportada(const QStringList& l) {
  const QString tipo = l[0], cuenta = l[1];
  if (!ElijaDuenoDeCuenta(cuenta)) return;
  int elegida = -1;
  for (int i = 0; i < coNum_cuenta->count(); ++i)
    if (coNum_cuenta->itemText(i).left(cuenta.size()) == cuenta) elegida = i;
  plataforma::ElijaIndice(coNum_cuenta, elegida);
  coNum_cuenta->setFocus();
  if (!plataforma::SalgaHacia(coNum_cuenta, coCod_instruccion)) return;
  int codigo = -1;
  for (int i = 0; i < coCod_instruccion->count() && codigo < 0; ++i)
    if (coCod_instruccion->itemText(i).left(tipo.size()) == tipo) codigo = i;
  plataforma::ElijaIndice(coCod_instruccion, codigo);
  if (!plataforma::SalgaHacia(coCod_instruccion, txFecha_est_cierre)) return;
  const bool compra = TipoInstruccion == QLatin1String("41") || TipoInstruccion == QLatin1String("4F");
  const bool venta = TipoInstruccion == QLatin1String("51") || TipoInstruccion == QLatin1String("5F");
  if (!compra && !venta) return;
  Ficha& f = compra ? COM : VEN;
  const std::pair<QLineEdit*, QString> pasos[] = {
      {txFecha_est_cierre, cimainstru_importar_cpp::Tecleada(l[3])}, {f.Contraparte, l[2]}, {f.Valor_negociado, l[7]},
      {f.Isin, l[5]},                       {f.Facial, l[6]},      {f.Fecha_negociacion, cimainstru_importar_cpp::Tecleada(l[4])}};
  std::vector<std::pair<QLineEdit*, QString>> activos;
  for (const auto& p : pasos)
    if (p.first->isEnabled()) activos.push_back(p);
  // Each value typed and its field left as a Tab would; a check that refuses keeps the focus
  // there and the rest stays for the user.
  for (std::size_t i = 0; i < activos.size(); ++i) {
    QLineEdit* campo = activos[i].first;
    campo->setFocus();
    cimainstru_importar_cpp::Escriba(campo, activos[i].second);
    if (!plataforma::SalgaHacia(campo, i + 1 < activos.size() ? activos[i + 1].first : nullptr)) return;
  }
  if (TipoInstruccion == QLatin1String("51")) Funciones_Varias::EnfoqueSiPuede(VEN.Precio);
}
