// The toolbar around the engine's keys, and the checks and values of a save.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"
#include "intl/instructions/CIINSTRU.h"
#include "intl/instructions/CIMAINSTRU.h"
#include "shell/GlobalesConsola.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Listas.h"
#include "platform/ui/Mensajes.h"

namespace cimainstru_grabar_cpp {

const QString kSalto = QStringLiteral("\r\n");
constexpr int kColumnaMonto = 4;

QString L(const QWidget* caja) { return ModUtil::EncierreEnComillas(Funciones_Varias::TextoControl(caja)); }

// The value of a box as typed, exact.
ModUtil::NumeroDecimal Valor(const QWidget* caja) {
  return ModUtil::LeaNumeroInicial(Funciones_Varias::TextoNumero(caja));
}

bool HayFilaDe(const QString& sql) {
  ModUtil::EjecuteSql(sql);
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  return hay;
}

bool EsCompra(const QString& t) { return t == QLatin1String("41") || t == QLatin1String("4F"); }
bool EsVenta(const QString& t) { return t == QLatin1String("51") || t == QLatin1String("5F"); }

int FichaDe(const QString& t) {
  if (t == QLatin1String("31") || EsCompra(t)) return 1;
  if (EsVenta(t)) return 2;
  if (QStringList{"10", "1C", "1R", "1D", "1F"}.contains(t)) return 3;
  if (t == QLatin1String("90")) return 4;
  if (t == QLatin1String("9E")) return 5;
  return 0;
}

}  // namespace cimainstru_grabar_cpp

void CIMAINSTRU::BarraMenu_ButtonClick(const QString& boton) {
  const QString clave = boton.toLower();
  gImportando = clave == QLatin1String("importar");
  if (clave != QLatin1String("salir") && Funciones_Varias::ConsulteEstadoLiquidacion()) {
    Funciones_Varias::AviseLiquidacionEnCurso();
    return;
  }
  if ((clave == QLatin1String("grabar") || clave == QLatin1String("modificar")) &&
      !coCod_instruccion->currentText().isEmpty()) {
    const QString codigo = coCod_instruccion->currentText().section(QLatin1Char('-'), 0, 0).trimmed();
    if ((codigo == QLatin1String("41") || codigo == QLatin1String("4F") || codigo == QLatin1String("4F1")) &&
        SaldoExcedido())
      return;
  }
  CopieCodigos();
  SeleccioneFicha(0);
  if (clave == QLatin1String("anular") || clave == QLatin1String("autorizar")) {
    AnuleOAutorice(clave == QLatin1String("anular"));
    // the instruction on screen keeps its tab, whichever rows went through
    return SeleccioneFicha(cimainstru_grabar_cpp::FichaDe(TipoInstruccion));
  }
  if (clave == QLatin1String("enviar")) return Envie();
  if (clave == QLatin1String("cerrar")) return Cierre();
  if (clave == QLatin1String("imprimir")) return Imprima();

  bool sinAsteriscos = false;
  if (clave == QLatin1String("buscar")) {
    CopieEstado();
    // With a ticket typed, only sent instructions can match: the outer joins become plain.
    if (!txTiquete->text().isEmpty()) {
      for (const auto& parte : CAMPOS.PartesSQL) {
        parte->SQLLetras = parte->SQLJoin;
        parte->SQLJoin.remove(QLatin1Char('*'));
      }
      sinAsteriscos = true;
    }
    if (!Funciones_Varias::EsBolsaORegulador()) {
      txNem_dep->setText(ModUtil::DevuelvaParametro("t"));
      txNem_suc->setText(ModUtil::DevuelvaParametro("e"));
    }
  }
  const int fila = CAMPOS.Fila_actual;
  CAMPOS.Menu(clave);
  if (clave == QLatin1String("agregar") || clave == QLatin1String("importar")) {
    Ocupado.fill(false);
    HabiliteCamposTipo(QString());
    // The local account is the default: the international fields start empty (not "0").
    veLocal->setChecked(true);
    veInternacional->setChecked(false);
    for (QLineEdit* c :
         {txCod_pai, txCod_banco, txLocalizacion, txBranch_code, txNum_cuenta_internacional, txCod_beneficiario})
      c->clear();
    plataforma::ElijaIndice(coCod_custodio, coCod_custodio->count() > 0 ? 0 : -1);
    if (ModUtil::DevuelvaParametro("i") != QLatin1String("BOLSA")) {
      txNem_dep->setText(ModUtil::DevuelvaParametro("t"));
      txNem_suc->setText(ModUtil::DevuelvaParametro("e"));
      SincroniceCombos();
      Funciones_Varias::EnfoqueSiPuede(coCod_custodio);
    } else {
      plataforma::ElijaIndice(coDepositante, coDepositante->count() > 0 ? 0 : -1);
      Funciones_Varias::EnfoqueSiPuede(coDepositante);
    }
    // A new instruction typed by hand owes nothing to an earlier imported line.
    if (clave == QLatin1String("agregar")) gImportadaAceptada = false;
    if (gImportando) Importe();
  } else if (clave == QLatin1String("grabar")) {
    static const QRegularExpression kNumero(QStringLiteral("^[0-9]+$"));
    if (!CAMPOS.UltimaAccionExitosa && kNumero.match(LlaveDetalle).hasMatch())
      ModUtil::EjecuteSql(QStringLiteral("delete custodia..INT_DETALLE_COMPRAS_TMP where llave=") + LlaveDetalle);
    // saved or refused, the instruction being worked on keeps its type's tab
    SeleccioneFicha(cimainstru_grabar_cpp::FichaDe(TipoInstruccion));
    if (CAMPOS.UltimaAccionExitosa) {
      const bool valores = QStringList{"41", "51", "4F", "5F"}.contains(TipoInstruccion);
      if (fila >= 0 && fila < Instrucciones->CantidadFilas())
        Instrucciones->FijeTexto(fila, cimainstru_grabar_cpp::kColumnaMonto,
                                 ModUtil::FormateeConMascara(cimainstru_grabar_cpp::Valor(valores ? txFacial : txValor_negociado).Redondeado(2),
                                                             QStringLiteral("0.00")));
      // The accepted line leaves the import table only once its instruction is stored.
      if (gImportadaAceptada && CIINSTRU::BorreImportada(gInstruccionImportada)) gImportadaAceptada = false;
    }
  } else if (clave == QLatin1String("modificar") && CAMPOS.UltimaAccionExitosa) {
    Funciones_Varias::EnfoqueSiPuede(txComentario);
    for (QWidget* w : std::initializer_list<QWidget*>{VEN.Isin, VEN.Cod_emi, VEN.Nem_emi, VEN.Nem_ins})
      w->setEnabled(false);
  }
  if (sinAsteriscos)
    for (const auto& parte : CAMPOS.PartesSQL) parte->SQLJoin = parte->SQLLetras;
}

// The issue balance of a purchase; true when it stops the key, its message shown.
bool CIMAINSTRU::SaldoExcedido() {
  ModUtil::EjecuteSql(QStringLiteral("execute custodia..pa_INTER_ValidaSaldoEmision ") + cimainstru_grabar_cpp::kSalto + cimainstru_grabar_cpp::L(COM.Cod_emi) +
                      cimainstru_grabar_cpp::kSalto + QLatin1Char(',') + cimainstru_grabar_cpp::L(COM.Nem_emi) + cimainstru_grabar_cpp::kSalto + QLatin1Char(',') + cimainstru_grabar_cpp::L(COM.Nem_ins) + cimainstru_grabar_cpp::kSalto +
                      QLatin1Char(',') + cimainstru_grabar_cpp::L(COM.Isin) + cimainstru_grabar_cpp::kSalto + QLatin1Char(',') + cimainstru_grabar_cpp::Valor(COM.Facial).Texto());
  bool excede = false;
  QString mensaje;
  if (Funciones_Varias::HayFila()) {
    excede = Funciones_Varias::DevuelvaColumna(1).trimmed().toInt() == 1;
    mensaje = Funciones_Varias::DevuelvaColumna(2);
  }
  ModUtil::CanceleResultados();
  if (excede) plataforma::MsgBox(mensaje);
  return excede;
}

void CIMAINSTRU::manDefinaValoresFijos(ModoPantalla& modo) {
  if (DepositanteFijo) {
    txNem_dep->setText(depositante_);
    txNem_suc->setText(sucursal_);
  }
  Clientes.clear();
  if (modo != QLatin1String("I")) return;
  ModUtil::EjecuteSql(QStringLiteral("select cod_custodio,num_cuenta from INT_PARAMETRO where llave=0"));
  if (Funciones_Varias::HayFila()) {
    txCod_custodio->setText(Funciones_Varias::DevuelvaColumna(1));
    txNum_cuenta->setText(Funciones_Varias::DevuelvaColumna(2));
  }
  ModUtil::CanceleResultados();
}

void CIMAINSTRU::manCalcularAntesDeGrabar(const ModoPantalla&) {
  CopieCodigos();
  if (DepositanteFijo) {  // whatever the combo shows
    txNem_dep->setText(depositante_);
    txNem_suc->setText(sucursal_);
  }
  if (CAMPOS.modo == QLatin1String("I")) txIncluido->setText(ModUtil::DevuelvaParametro("u"));
}

void CIMAINSTRU::Falle(const QString& mensaje) {
  CAMPOS.Hay_error = true;
  CAMPOS.Mensaje_error = mensaje;
}

void CIMAINSTRU::manValidarCampos(const ModoPantalla&) {
  CopieCodigos();
  if (DepositanteFijo) {
    txNem_dep->setText(depositante_);
    txNem_suc->setText(sucursal_);
  }
  CAMPOS.Hay_error = false;
  CAMPOS.Mensaje_error.clear();
  if (CAMPOS.modo == QLatin1String("M") && txEstado->text().trimmed() != QLatin1String("I"))
    return Falle(QStringLiteral("No puede modificar una instrucción que no esté en estado 'Incluída'"));
  QString cierre = txFecha_est_cierre->text();
  if (!Funciones_Varias::NormaliceFecha(cierre, false))
    return Falle(QStringLiteral("Fecha de cierre de instrucción incorrecta"));
  txFecha_est_cierre->setText(cierre);
  QString custodio;
  if (!NumeroCustodio(custodio)) return Falle(QStringLiteral("Código de custodio incorrecto"));
  ModUtil::EjecuteSql(QStringLiteral("select tipo from custodia..INT_TIPO_INSTRUCCION  where cod_custodio=") + custodio +
                      QStringLiteral(" and cod_instruccion=") + cimainstru_grabar_cpp::L(txCod_instruccion));
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    return Falle(QStringLiteral("Código de instrucción incorrecto"));
  }
  TipoInstruccion = Funciones_Varias::DevuelvaColumna(1).trimmed().right(2);
  ModUtil::CanceleResultados();
  const QString& t = TipoInstruccion;
  if (t == QLatin1String("31") || cimainstru_grabar_cpp::EsCompra(t)) CopieTiempoProceso(COM.Tiempo_proceso);
  if (cimainstru_grabar_cpp::EsVenta(t)) CopieTiempoProceso(VEN.Tiempo_proceso);
  if (t == QLatin1String("9E")) {
    const int i = plataforma::IndiceElegido(coTipo_tran);
    // Without a kind the exchange would be stored as neither a purchase nor a sale.
    if (i < 0) return Falle(QStringLiteral("Debe indicar el tipo de transacción (compra o venta) del cambio de divisas"));
    txTipo_tran->setText(QStringLiteral("CV").mid(i, 1));
  }
  if (!CAMPOS.I_o_M()) return;
  if (cimainstru_grabar_cpp::EsCompra(t) && !ValideValores(COM, t == QLatin1String("41"))) return;
  if (cimainstru_grabar_cpp::EsVenta(t) && !ValideValores(VEN, t == QLatin1String("51"))) return;
  const bool retiro = t == QLatin1String("90");
  const bool ingreso = QStringList{"10", "1C", "1R", "1D", "1F"}.contains(t);
  if (retiro || ingreso) {
    if (cimainstru_grabar_cpp::Valor(retiro ? txRETValor_negociado : txINGValor_negociado) <= 0)
      return Falle(retiro ? QStringLiteral("Monto a retirar incorrecto") : QStringLiteral("Monto a depositar incorrecto"));
    if (!cimainstru_grabar_cpp::HayFilaDe(QStringLiteral("select 1 from marbo..CEMONEDA where cod_mon=") + cimainstru_grabar_cpp::L(retiro ? txRETCod_mon : txINGCod_mon)))
      return Falle(QStringLiteral("Código de moneda incorrecto"));
  }
  if ((cimainstru_grabar_cpp::EsCompra(t) || cimainstru_grabar_cpp::EsVenta(t)) && !EscribaDistribucion(cimainstru_grabar_cpp::EsVenta(t))) return;
  if (!retiro) {
    txCod_beneficiario->clear();
    return;
  }
  ValideRetiro();
}

// The purchase or sale checks on a tab's boxes, in order; false at the first failure.
bool CIMAINSTRU::ValideValores(Ficha& f, bool conPrecio) {
  if (!cimainstru_grabar_cpp::HayFilaDe(QStringLiteral("select 1 from custodia..INT_CONTRAPARTE where contraparte=") + cimainstru_grabar_cpp::L(f.Contraparte))) {
    Falle(QStringLiteral("Código de contraparte incorrecto"));
    return false;
  }
  const QStringList piezas = {QStringLiteral("select me.est_emi"),
                              QStringLiteral("from marbo..CEMISION e, estandar..MEMISION me"),
                              QStringLiteral("where e.cod_emi=me.serie"),
                              QStringLiteral("and e.nem_emi=me.nemo_emi"),
                              QStringLiteral("and e.nem_ins=me.nemo_ins"),
                              QStringLiteral("and e.cod_emi=") + cimainstru_grabar_cpp::L(f.Cod_emi),
                              QStringLiteral("and e.nem_emi=") + cimainstru_grabar_cpp::L(f.Nem_emi),
                              QStringLiteral("and e.nem_ins=") + cimainstru_grabar_cpp::L(f.Nem_ins),
                              QStringLiteral("and lower(e.nem_ins)=e.nem_ins")};
  ModUtil::EjecuteSql(piezas.join(cimainstru_grabar_cpp::kSalto));
  const bool hay = Funciones_Varias::HayFila();
  const QString estado = hay ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
  ModUtil::CanceleResultados();
  QString mensaje;
  if (!hay)
    mensaje = QStringLiteral("Código de emisión incorrecto");
  else if (estado == QLatin1String("B"))
    mensaje = QStringLiteral("Emisión borrada, no puede utilizarse");
  else if (estado == QLatin1String("V"))
    mensaje = QStringLiteral("Emisión vencida, no puede utilizarse");
  else if (f.Contraparte->text().isEmpty())
    mensaje = QStringLiteral("Código de contraparte incorrecto");
  else if (cimainstru_grabar_cpp::Valor(f.Facial) <= 0)
    mensaje = QStringLiteral("Valor nominal incorrecto");
  else if (conPrecio && cimainstru_grabar_cpp::Valor(f.Valor_negociado) <= 0)
    mensaje = QStringLiteral("Valor negociado incorrecto");
  else if (conPrecio && cimainstru_grabar_cpp::Valor(f.Precio) <= 0)
    mensaje = QStringLiteral("Precio incorrecto");
  if (!mensaje.isEmpty()) {
    Falle(mensaje);
    return false;
  }
  QString fecha = f.Fecha_negociacion->text();
  if (!Funciones_Varias::NormaliceFecha(fecha, false)) {
    Falle(QStringLiteral("Fecha de negociación incorrecta"));
    return false;
  }
  f.Fecha_negociacion->setText(fecha);
  return true;
}

// The clients' amounts, summed exactly, must make the face value; each line then goes to the
// working detail under one key, which a new instruction takes as its number.
bool CIMAINSTRU::EscribaDistribucion(bool venta) {
  const QString de = venta ? QStringLiteral("venta") : QStringLiteral("compra");
  ModUtil::NumeroDecimal suma;
  for (const claCliente& c : Clientes) suma += c.Monto;
  if (suma != cimainstru_grabar_cpp::Valor(txFacial)) {
    Falle(Clientes.empty() ? QStringLiteral("Deberá definir los clientes para esta ") + de +
                                 QStringLiteral(" antes de grabar la información")
                           : QStringLiteral("Suma de los montos asignados a los clientes no coincide con el facial de la ") + de);
    return false;
  }
  QString llave = CAMPOS.modo == QLatin1String("I") ? QString() : ModUtil::FormateeNumeroSql(txInstruccion->text());
  for (const claCliente& c : Clientes) {
    LlaveDetalle = llave.isEmpty() ? QStringLiteral("null") : llave;
    QString sql = QStringLiteral("execute custodia..sp_INT_AgregaDetalleCompra") + cimainstru_grabar_cpp::kSalto + QStringLiteral(" @cuenta=") +
                  ModUtil::EncierreEnComillas(c.Cliente.left(3)) + cimainstru_grabar_cpp::kSalto + QStringLiteral(",@subcuenta=") +
                  ModUtil::EncierreEnComillas(c.Cliente.right(3)) + cimainstru_grabar_cpp::kSalto + QStringLiteral(",@monto=") + c.Monto.Texto() +
                  cimainstru_grabar_cpp::kSalto + QStringLiteral(",@llave=") + LlaveDetalle;
    if (venta) sql += cimainstru_grabar_cpp::kSalto + QStringLiteral(",@operacion=") + ModUtil::EncierreEnComillas(c.operacion);
    ModUtil::EjecuteSql(sql);
    const bool hay = Funciones_Varias::HayFila();
    llave = hay ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
    ModUtil::CanceleResultados();
    if (llave.isEmpty()) {
      Falle(QStringLiteral("Imposible incorporar la distribución entre clientes en la instrucción de ") + de);
      return false;
    }
  }
  if (CAMPOS.modo == QLatin1String("I")) txInstruccion->setText(llave);
  return true;
}

// A withdrawal goes to exactly one account, local or international, that exists.
bool CIMAINSTRU::ValideRetiro() {
  const bool conBanco = !txNem_ban->text().isEmpty();
  if (!conBanco && !txNum_cuenta_local->text().isEmpty()) {
    Falle(QStringLiteral("Para usar una cuenta local debe especificar el código de banco"));
    return false;
  }
  if (conBanco) {
    if (!cimainstru_grabar_cpp::HayFilaDe(QStringLiteral("select 1 from custodia..INT_CUENTA_CORR_LOC") + cimainstru_grabar_cpp::kSalto + QStringLiteral("where nem_dep=") +
                   cimainstru_grabar_cpp::L(txNem_dep) + cimainstru_grabar_cpp::kSalto + QStringLiteral("and nem_suc=") + cimainstru_grabar_cpp::L(txNem_suc) + cimainstru_grabar_cpp::kSalto +
                   QStringLiteral("and nem_ban=") + cimainstru_grabar_cpp::L(txNem_ban) + cimainstru_grabar_cpp::kSalto + QStringLiteral("and num_cuenta_local=") +
                   cimainstru_grabar_cpp::L(txNum_cuenta_local))) {
      Falle(QStringLiteral("Código de cuenta corriente (o código de banco) local incorrecto"));
      return false;
    }
    for (QLineEdit* c :
         {txCod_pai, txCod_banco, txLocalizacion, txBranch_code, txNum_cuenta_internacional, txCod_beneficiario})
      if (!c->text().isEmpty()) {
        Falle(QStringLiteral(
            "Debe especificar SOLO UNA cuenta corriente (local o internacional) para el depósito de los valores"));
        return false;
      }
    return true;
  }
  const QString cuenta = QStringLiteral("where cod_pai=") + cimainstru_grabar_cpp::L(txCod_pai) + cimainstru_grabar_cpp::kSalto + QStringLiteral("and cod_banco=") +
                         cimainstru_grabar_cpp::L(txCod_banco) + cimainstru_grabar_cpp::kSalto + QStringLiteral("and localizacion=") + cimainstru_grabar_cpp::L(txLocalizacion) + cimainstru_grabar_cpp::kSalto +
                         QStringLiteral("and branch_code=") + cimainstru_grabar_cpp::L(txBranch_code) + cimainstru_grabar_cpp::kSalto + QStringLiteral("and num_cuenta=") +
                         cimainstru_grabar_cpp::L(txNum_cuenta_internacional);
  if (!cimainstru_grabar_cpp::HayFilaDe(QStringLiteral("select 1 from custodia..INT_CUENTA_CORR_INT") + cimainstru_grabar_cpp::kSalto + cuenta)) {
    Falle(QStringLiteral("La cuenta internacional escrita no está registrada"));
    return false;
  }
  const QString beneficiario = txCod_beneficiario->text().trimmed();
  if (beneficiario.isEmpty()) return true;
  static const QRegularExpression kEntero(QStringLiteral("^[0-9]{1,9}$"));
  if (!kEntero.match(beneficiario).hasMatch() ||
      !cimainstru_grabar_cpp::HayFilaDe(QStringLiteral("select 1 from custodia..INT_BENEFICIARIO") + cimainstru_grabar_cpp::kSalto + cuenta + cimainstru_grabar_cpp::kSalto +
                 QStringLiteral("and cod_beneficiario=") + QString::number(beneficiario.toInt()))) {
    Falle(QStringLiteral("El beneficiario no está asociado a la cuenta internacional o no está registrado"));
    return false;
  }
  return true;
}
