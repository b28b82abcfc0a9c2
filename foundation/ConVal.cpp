#include "foundation/ConVal.h"

#include <QLineEdit>

#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/Int_Funciones.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_PrimeraFila.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ObjetoGeneral.h"
#include "foundation/TextoCampos.h"
#include "platform/ui/Mensajes.h"

namespace ConVal {
namespace con_val_cpp {

using ModUtil::EncierreEnComillas;

const QString kCodigoIncorrecto = QStringLiteral("*Código incorrecto*");

bool Vacia(const QLineEdit& caja) { return caja.text().trimmed().isEmpty(); }

using TextoCampos::ValorEntero;

void RellenoCeros(QLineEdit& caja, int ancho) {
  Funciones_Varias::RelleneCampo(&caja, ancho, QStringLiteral("0"), false, true);
}

// The text for the name box: the looked-up name, or the marker (with a beep) when the code
// does not exist and the caller asked to be warned.
QString TextoNombre(const QString& valor, bool encontrado, bool avise,
                    const QString& marca = kCodigoIncorrecto) {
  if (encontrado) return valor;
  if (!avise) return QString();
  plataforma::Beep();
  return marca;
}

void EscribaNombre(QLineEdit& nombre, const QString& valor, bool encontrado, bool avise,
                   const QString& marca = kCodigoIncorrecto) {
  nombre.setText(TextoNombre(valor, encontrado, avise, marca));
}

// Normalises the account box; the name to show, or nothing when a value is missing.
std::optional<QString> NombreCuentaCliente(QLineEdit& depositante, QLineEdit& sucursal,
                                           QLineEdit& cuenta, bool avise, bool& encontrado) {
  encontrado = false;
  if (cuenta.text().isEmpty())
    cuenta.setText(QString(6, QLatin1Char(' ')));
  else if (ValorEntero(cuenta.text()) != 0)
    RellenoCeros(cuenta, 6);
  else
    cuenta.setText(QStringLiteral("000000"));
  if (Vacia(depositante) || Vacia(sucursal) || Vacia(cuenta)) return std::nullopt;
  QString valor = Funciones_Varias::DevuelvaNombreCuenta(depositante.text(), sucursal.text(),
                                                         cuenta.text(), encontrado);
  if (encontrado && Funciones_Varias::EsBolsaORegulador())
    valor = QStringLiteral("* Acceso restringido *");
  return TextoNombre(valor, encontrado, avise);
}

}  // namespace con_val_cpp

void ValideEmisor(QLineEdit& emisor, QLineEdit& nombre, bool avise, bool& encontrado,
                  bool vacioPermitido) {
  encontrado = false;
  if (vacioPermitido && con_val_cpp::Vacia(emisor)) {
    nombre.clear();
    return;
  }
  const QString valor = Funciones_Varias::DevuelvaNombreEmisor(emisor.text(), encontrado);
  con_val_cpp::EscribaNombre(nombre, valor, encontrado, avise);
}

void ValideInstrumento(QLineEdit& instrumento, QLineEdit& nombre, bool avise, bool& encontrado) {
  const QString valor =
      Funciones_Varias::DevuelvaNombreInstrumento(instrumento.text(), encontrado);
  con_val_cpp::EscribaNombre(nombre, valor, encontrado, avise);
}

void ValideMoneda(QLineEdit& moneda, QLineEdit& nombre, bool avise, bool& encontrado) {
  con_val_cpp::RellenoCeros(moneda, 2);
  const QString valor = Funciones_Varias::DevuelvaNombreMoneda(moneda.text(), encontrado);
  con_val_cpp::EscribaNombre(nombre, valor, encontrado, avise);
}

void ValideCustodio(QLineEdit& custodio, QLineEdit& nombre, bool avise, bool& encontrado,
                    bool vacioPermitido) {
  encontrado = false;
  if (vacioPermitido && con_val_cpp::Vacia(custodio)) {
    nombre.clear();
    return;
  }
  const QString valor =
      Int_Funciones::DevuelvaNombreCustodio(con_val_cpp::ValorEntero(custodio.text()), encontrado);
  con_val_cpp::EscribaNombre(nombre, valor, encontrado, avise);
}

void ValideCuentaCustodio(QLineEdit& custodio, QLineEdit& cuenta, QLineEdit& nombre, bool avise,
                          bool& encontrado, bool vacioPermitido) {
  encontrado = false;
  if (vacioPermitido && con_val_cpp::Vacia(custodio) && con_val_cpp::Vacia(cuenta)) {
    nombre.clear();
    return;
  }
  const QString valor = Int_Funciones::DevuelvaNombreCuentaCustodio(
      con_val_cpp::ValorEntero(custodio.text()), cuenta.text(), encontrado);
  con_val_cpp::EscribaNombre(nombre, valor, encontrado, avise);
}

void ValideBeneficiario(QLineEdit& pais, QLineEdit& banco, QLineEdit& localizacion,
                        QLineEdit& branchCode, QLineEdit& cuenta, QLineEdit& beneficiario,
                        QLineEdit& nombre, bool avise, bool& encontrado) {
  const QString valor = Int_Funciones::DevuelvaNombreBeneficiario(
      pais.text(), banco.text(), localizacion.text(), branchCode.text(), cuenta.text(),
      con_val_cpp::ValorEntero(beneficiario.text()), encontrado);
  con_val_cpp::EscribaNombre(nombre, valor, encontrado, avise);
}

void ValideTipoAnotacion(QLineEdit& tipo, QLineEdit& nombre, bool avise) {
  bool encontrado = false;
  ValideTipoAnotacion(tipo, nombre, avise, encontrado);
}

void ValideTipoAnotacion(QLineEdit& tipo, QLineEdit& nombre, bool avise, bool& encontrado) {
  const QString valor = ModUtil::LeaValor(
      QStringLiteral("select descripcion from custodia..INT_TIPO_ANOTACION\r\n"
                     "where tipo_anotacion=") +
          con_val_cpp::EncierreEnComillas(tipo.text()),
      encontrado);
  con_val_cpp::EscribaNombre(nombre, valor, encontrado, avise, QStringLiteral("*CÓDIGO INCORRECTO*2"));
}

void ValideAccionista(QLineEdit& accionista, QLineEdit& nombre, bool avise, bool& encontrado,
                      bool vacioPermitido) {
  encontrado = false;
  if (vacioPermitido && con_val_cpp::Vacia(accionista)) {
    nombre.clear();
    return;
  }
  const QString valor = ModUtil::LeaValor(
      QStringLiteral("select nom_acc from marbo..CACCIONI where num_acc=") +
          con_val_cpp::EncierreEnComillas(accionista.text()),
      encontrado);
  con_val_cpp::EscribaNombre(nombre, valor, encontrado, avise,
                QStringLiteral("* Código de accionista incorrecto *"));
}

void ValideDepositante(QLineEdit& depositante, QLineEdit& sucursal, QLineEdit& nombreDepositante,
                       QLineEdit& nombreSucursal, bool avise, std::int16_t modo,
                       bool& encontrado, bool vacioPermitido) {
  encontrado = false;
  if (vacioPermitido && con_val_cpp::Vacia(depositante) && con_val_cpp::Vacia(sucursal)) {
    nombreDepositante.clear();
    nombreSucursal.clear();
    return;
  }
  if (con_val_cpp::Vacia(sucursal)) {
    const QString menor = ModUtil::DevuelvaValor(
        QStringLiteral("select min(nem_suc) from marbo..CEDEPOSI where nem_dep=") +
        con_val_cpp::EncierreEnComillas(depositante.text()));
    if (!menor.trimmed().isEmpty()) {
      sucursal.setText(menor);
    } else {
      sucursal.setText(QStringLiteral("?????"));
      if (avise) plataforma::Beep();
    }
  }
  QString depositanteNombre, sucursalNombre;
  Funciones_Varias::DevuelvaNombreDepositante(depositante.text(), sucursal.text(),
                                              depositanteNombre, sucursalNombre, modo,
                                              encontrado);
  if (!encontrado && avise) {
    depositanteNombre = sucursalNombre = con_val_cpp::kCodigoIncorrecto;
    plataforma::Beep();
  }
  nombreDepositante.setText(depositanteNombre);
  nombreSucursal.setText(sucursalNombre);
}

void SalgaDepositanteFiltro(QLineEdit& depositante, QLineEdit& sucursal, QLineEdit& nombreDepositante,
                            QLineEdit& nombreSucursal) {
  if (con_val_cpp::Vacia(depositante)) {
    for (QLineEdit* t : {&sucursal, &nombreDepositante, &nombreSucursal}) t->clear();
    return;
  }
  bool encontrado = false;
  ValideDepositante(depositante, sucursal, nombreDepositante, nombreSucursal, false, 0, encontrado);
  const QString menor = ModUtil::DevuelvaValor(QStringLiteral("select min(nem_suc) from marbo..CEDEPOSI where nem_dep=") +
                                               con_val_cpp::EncierreEnComillas(depositante.text()));
  if (menor.trimmed().isEmpty()) {
    sucursal.setText(QStringLiteral("????"));
    nombreDepositante.clear();
    nombreSucursal.clear();
    return;
  }
  sucursal.setText(menor);
  ValideDepositante(depositante, sucursal, nombreDepositante, nombreSucursal, true, 0, encontrado);
}

void ValideCuentaCliente(QLineEdit& depositante, QLineEdit& sucursal, QLineEdit& cuenta,
                         QLineEdit& nombre, bool avise, bool& encontrado) {
  if (const auto texto = con_val_cpp::NombreCuentaCliente(depositante, sucursal, cuenta, avise, encontrado))
    nombre.setText(*texto);
}

void ValideCuentaCliente(QLineEdit& depositante, QLineEdit& sucursal, QLineEdit& cuenta,
                         ObjetoGeneral& nombre, bool avise, bool& encontrado) {
  if (const auto texto = con_val_cpp::NombreCuentaCliente(depositante, sucursal, cuenta, avise, encontrado))
    nombre.Text = *texto;
}

void LleneDatosIsin(QLineEdit& isin, QLineEdit& emisor, QLineEdit& instrumento, QLineEdit& serie,
                    QLineEdit& moneda, QLineEdit& fechaEmision, QLineEdit& fechaVencimiento) {
  const std::optional<QStringList> fila = ModUtil::LeaPrimeraFila(
      QStringLiteral("select e.nem_emi, e.nem_ins, e.cod_emi, i.mon_ins, "
                     "convert(char(10),e.fec_emi,103), convert(char(10),e.fec_ven,103) "
                     "from marbo..CEMISION e, marbo..CEINSTRU i where e.num_isi=") +
          con_val_cpp::EncierreEnComillas(isin.text()) +
          QStringLiteral(" and e.est_emi='I' and e.nem_ins=i.nem_ins"),
      6);
  if (!fila) return;
  QLineEdit* cajas[] = {&emisor, &instrumento, &serie, &moneda, &fechaEmision, &fechaVencimiento};
  for (int i = 0; i < 6; ++i) cajas[i]->setText(fila->at(i));
}

void LleneDatosEmision(QLineEdit& isin, QLineEdit& emisor, QLineEdit& instrumento,
                       QLineEdit& serie, QLineEdit& moneda, QLineEdit& fechaEmision,
                       QLineEdit& fechaVencimiento) {
  const std::optional<QStringList> fila = ModUtil::LeaPrimeraFila(
      QStringLiteral("select e.num_isi, i.mon_ins, convert(char(10),e.fec_emi,103), "
                     "convert(char(10),e.fec_ven,103) from marbo..CEMISION e, marbo..CEINSTRU i "
                     "where e.cod_emi=") +
          con_val_cpp::EncierreEnComillas(serie.text()) + QStringLiteral(" and e.nem_emi=") +
          con_val_cpp::EncierreEnComillas(emisor.text()) + QStringLiteral(" and e.nem_ins=") +
          con_val_cpp::EncierreEnComillas(instrumento.text()) +
          QStringLiteral(" and e.est_emi='I' and e.nem_ins=i.nem_ins"),
      4);
  if (!fila) return;
  QLineEdit* cajas[] = {&isin, &moneda, &fechaEmision, &fechaVencimiento};
  for (int i = 0; i < 4; ++i) cajas[i]->setText(fila->at(i));
}

}  // namespace ConVal
