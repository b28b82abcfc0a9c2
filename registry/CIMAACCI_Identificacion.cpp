// The holder's identification while it is typed, its legal representative, the name split and
// the checks before a save.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/claTiposDePersona.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "registry/CIMAACCI.h"

namespace cimaacci_identificacion_cpp {

const QString kSalto = QStringLiteral("\r\n");

QString Q(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

// Qt reports a box on a tab page that is not the current one as not visible, so a caller that
// moves the user to another page changes Cejillas first and asks for the focus afterwards; in the
// other order the focus would stay where it was.
bool PuedeEnfocarse(const QWidget* w) { return w->isEnabled() && w->isVisible(); }

void Enfoque(QWidget* w) {
  if (PuedeEnfocarse(w)) w->setFocus();
}

void Aviso(const QString& texto, int icono = plataforma::vbExclamation) {
  plataforma::MsgBox(texto, icono, QStringLiteral("Mantenimiento de accionistas"));
}

// The first column of a statement's first row; empty when none came.
QString Primera(const QString& sql, bool* hay = nullptr) {
  ModUtil::EjecuteSql(sql);
  const bool fila = Funciones_Varias::HayFila();
  const QString v = fila ? Funciones_Varias::DevuelvaColumna(1) : QString();
  ModUtil::CanceleResultados();
  // A row whose first column is blank and no row at all both give an empty text. `hay` tells them
  // apart: SalgaTipoPersonaR looks only at it, and VerifiqueRepresentante needs it to know whether
  // a client account was found.
  if (hay) *hay = fila;
  return v;
}

// A typed code without a chosen item chooses the item it starts; answers whether one is chosen,
// telling the user otherwise.
bool TipoElegido(QComboBox* lista) {
  // The search runs only for text typed without choosing an item; an item already chosen is left
  // alone.
  if (lista->currentIndex() < 0 && !lista->currentText().isEmpty())
    Funciones_Varias::BusqueEnCombo(lista, 3, QStringLiteral("c"), QString());
  if (lista->currentIndex() >= 0) return true;
  Aviso(lista->currentText().isEmpty() ? QStringLiteral("El tipo de persona es un valor obligatorio")
                                       : QStringLiteral("Código de tipo de persona incorrecto"));
  lista->setFocus();
  return false;
}

}  // namespace cimaacci_identificacion_cpp

// The form is driven by the focus: leaving the type sets the mask of the number, leaving the
// number looks the holder up and locks the identification, and the representative's boxes follow
// the same course. Handlers also turn the pages of Cejillas: 0 has a person's names and birth
// date, 1 the company's name and representative, 2 the address, 3 the issuers, 4 the accounts and
// 5 the exemption. A change in the order of the pages must be carried to each of these numbers.
void CIMAACCI::ConecteFoco() {
  namespace k = cimaacci_identificacion_cpp;
  plataforma::InstaleSalida(coTip_per, [this] { SalgaTipoPersona(); });
  // Coming back to a type already chosen applies its mask, country and person class again; with no
  // item chosen there is nothing to apply, and the user is not warned before typing.
  plataforma::InstaleEntrada(coTip_per, [this] {
    if (coTip_per->currentIndex() >= 0) SalgaTipoPersona();
  });
  plataforma::InstaleSalida(txNum_ced, [this] { SalgaNumeroDocumento(); });
  plataforma::InstaleSalida(coTip_perR, [this] { SalgaTipoPersonaR(); });
  plataforma::InstaleEntrada(coTip_perR, [this] {
    if (coTip_perR->currentIndex() >= 0) SalgaTipoPersonaR();
  });
  plataforma::InstaleSalida(txNum_cedR, [this] {
    if (Pantalla.I_o_M()) VerifiqueRepresentante();
  });
  plataforma::InstaleSalida(veExento, [this] { SalgaExento(); });
  etTipoPersonaR->alClic = [this] { EscojaRepresentante(); };
  etDocumentoR->alClic = [this] { EscojaRepresentante(); };
  // Name boxes: no commas, semicolons or tabs, an underscore is a blank, letters in capitals.
  for (QLineEdit* caja : {txApellido1, txApellido2, txNombres, txApellido1R, txApellido2R, txNombresR, txNom_acc, txDir_acc})
    plataforma::InstaleFiltroTeclas(caja, [this, caja](int& tecla) {
      // In mode "B" the character filter is skipped, so commas, semicolons and underscores stay as
      // typed and only the Enter key gets special handling.
      if (Pantalla.modo == QLatin1String("B")) {
        Funciones_Varias::AvanceConEnter(caja, tecla);
        return;
      }
      Funciones_Varias::FiltreTecla(caja, tecla, QStringLiteral(",;\t"), QStringLiteral("_"), QStringLiteral("M"));
    });
  for (QWidget* w : std::initializer_list<QWidget*>{coTip_per, coTip_perR, coCod_pai, coCod_paiR, coEstado, txNum_ced,
                                                    txNum_cedR, txApa_pos, txTel_ofi1, txTel_ofi2, txTel_hab, txNum_fax1,
                                                    txNum_fax2, txDir_int, txFecha_nacimiento, txFecha_ven_oficio,
                                                    txOficio_exento, txFecha_ingreso, veExento})
    plataforma::InstaleFiltroTeclas(w, [w](int& tecla) { Funciones_Varias::AvanceConEnter(w, tecla); });
  // A single detour: the first entry to the address after the identification was checked goes to
  // the company's name on page 1, if that box is open. The flag is cleared here so that the next
  // entry stays in the address.
  plataforma::InstaleEntrada(txDir_acc, [this] {
    if (IdentificacionRevisada && txNom_acc->isEnabled()) {
      Cejillas->setCurrentIndex(1);
      txNom_acc->setFocus();
      IdentificacionRevisada = false;
    }
  });
  for (QComboBox* lista : {coCod_pai, coEstado, coCod_paiR})
    plataforma::InstaleSalida(lista, [this, lista] {
      if (!Pantalla.I_o_M()) return;
      // The country and state codes are matched on two characters, unlike the person types, which
      // use three.
      Funciones_Varias::BusqueEnCombo(lista, 2, QStringLiteral("c"), QString());
      if (lista == coCod_paiR) {
        Cejillas->setCurrentIndex(2);
        k::Enfoque(txDir_acc);
      }
    });
  // Each date box names the page and the box that follow it once its date is accepted: the birth
  // date leads to the address on page 2, the expiry of the exemption letter to the issuers on page
  // 3.
  const struct {
    QLineEdit* fecha;
    int cejilla;
    QWidget* siguiente;
  } fechas[] = {{txFecha_nacimiento, 2, txDir_acc}, {txFecha_ven_oficio, 3, Emisores}};
  // `f` is captured by value because the table is local to this method, while the handlers run
  // long after it has returned.
  for (const auto& f : fechas)
    plataforma::InstaleSalidaValidada(f.fecha, [this, f] {
      // Outside insert and modify the date is not checked and the exit is accepted, so a box
      // holding an incomplete date does not hold the user back.
      if (!Pantalla.I_o_M()) return true;
      if (!Funciones_Varias::ValideFecha(f.fecha, true, true, false, true)) return false;
      Cejillas->setCurrentIndex(f.cejilla);
      k::Enfoque(f.siguiente);
      return true;
    });
  plataforma::InstaleSalida(txNum_fax2, [this] {
    Cejillas->setCurrentIndex(5);
    k::Enfoque(veExento);
  });
}

// Prepares the number box for the chosen type and sets EsPersonaFisica, on which the page shown,
// the holder's name and the handling of the representative depend. It runs both on leaving the
// type and on entering it with an item chosen, so it must bear being repeated.
void CIMAACCI::SalgaTipoPersona() {
  namespace k = cimaacci_identificacion_cpp;
  if (Pantalla.modo == QLatin1String("B")) {
    // The mask goes before the text, here and wherever the number is reset, so that the new text
    // is not fitted to the old mask.
    txNum_ced->FijeMascara(QString());
    txNum_ced->FijeTexto(QString());
    return;
  }
  if (Pantalla.I_o_M()) {
    if (!k::TipoElegido(coTip_per)) {
      IdentificacionRevisada = true;
      return;
    }
    // The list items begin with the three-character type code; the same cut is made wherever a
    // type is read from its list.
    const QString tipo = coTip_per->currentText().left(3);
    if (!tipos_->Usable(tipo)) {
      k::Aviso(QStringLiteral("Tipo de persona no utilizable, debe utilizar un sub-tipo"));
      coTip_per->setFocus();
    } else {
      // A new holder's identification stays open until its number passes the length check;
      // locked now, the number could never be typed.
      BloqueeDatosAccionista(Pantalla.modo == QLatin1String("I"));
      // The number is read without its mask before the box is emptied; read later it would already
      // be lost.
      const QString tecleado = txNum_ced->TextoSinMascara();
      txNum_ced->FijeMascara(QString());
      txNum_ced->FijeTexto(QString());
      const QString formato = tipos_->formato(tipo);
      // A format of one character or none counts as no mask, and the number is then typed freely.
      if (formato.size() > 1) txNum_ced->FijeMascara(formato);
      // The number typed so far is typed again into the new mask.
      if (!tecleado.isEmpty() && k::PuedeEnfocarse(txNum_ced)) {
        txNum_ced->setFocus();
        CERUTINA::EnvieTeclas(tecleado);
      }
      k::Enfoque(txNum_ced);
      EsPersonaFisica = tipos_->TipoPersona(tipo) == QLatin1String("F");
      // A local type implies the country of work, so the field and its list are both set and the
      // user need not choose it.
      if (tipos_->EsLocal(tipo)) {
        txCod_pai->setText(PaisTrabajo);
        ElijaPorCodigo(coCod_pai, PaisTrabajo, 2);
      }
    }
  }
  // Set in every mode but "B". The entry to the address and SalgaTipoPersonaR read this flag, and
  // each clears it once it has acted on it.
  IdentificacionRevisada = true;
}

// Measures the number without mask or outer blanks; both limits are allowed. With a minimum of 9
// and a maximum of 12, lengths 9 and 12 pass, 8 and 13 fail. The answer is read from `error`, so
// the caller must hand it in empty: a text left from before would count as a failure.
bool CIMAACCI::LongitudValida(QString& error) const {
  const QString tipo = coTip_per->currentText().left(3);
  const int largo = txNum_ced->TextoSinMascara().trimmed().size();
  if (largo < tipos_->Minimo(tipo))
    error = QStringLiteral("Longitud del documento no debe ser inferior a ") + QString::number(tipos_->Minimo(tipo));
  else if (largo > tipos_->Maximo(tipo))
    error = QStringLiteral("Longitud del documento no debe ser superior a ") + QString::number(tipos_->Maximo(tipo));
  return error.isEmpty();
}

// Closes the identification: a number and a type are required, then the holder is looked up, the
// length checked, the boxes locked and the user taken to the name. The lookup comes before the
// length check, so a holder already registered is found even if its number breaks today's limits.
void CIMAACCI::SalgaNumeroDocumento() {
  namespace k = cimaacci_identificacion_cpp;
  if (Pantalla.modo == QLatin1String("B")) {
    Cejillas->setCurrentIndex(0);
    k::Enfoque(txApellido1);
    return;
  }
  if (!Pantalla.I_o_M()) return;
  IdentificacionRevisada = true;
  if (txNum_ced->TextoSinMascara().trimmed().isEmpty()) {
    k::Aviso(QStringLiteral("El número de documento es un campo obligatorio"));
    coTip_per->setFocus();
    return;
  }
  if (coTip_per->currentIndex() < 0) {
    coTip_per->setFocus();
    return;
  }
  VerifiqueIdentificacion();
  // The mode is asked for again because VerifiqueIdentificacion may have changed it from "I" to
  // "M".
  if (Pantalla.modo != QLatin1String("I") && Pantalla.modo != QLatin1String("M")) return;
  QString error;
  if (!LongitudValida(error)) {
    // A wrong length only warns here and leaves the identification unlocked, so the number can
    // still be corrected; for a new holder manValidarCampos refuses it at the save.
    k::Aviso(error);
    k::Enfoque(txApellido1);
    return;
  }
  // Locked only now, with the number looked up and its length accepted. SalgaTipoPersona left the
  // boxes of a new holder open until this point.
  BloqueeDatosAccionista();
  // A person goes on with the first surname on page 0, a company with its name on page 1.
  Cejillas->setCurrentIndex(EsPersonaFisica ? 0 : 1);
  k::Enfoque(EsPersonaFisica ? static_cast<QWidget*>(txApellido1) : txNom_acc);
}

// Keeps a new holder from repeating the type and number of a registered one: the user either
// changes to modifying that holder or gives up the identification. It acts only in mode "I"; in
// modify mode the holder would find itself.
void CIMAACCI::VerifiqueIdentificacion() {
  namespace k = cimaacci_identificacion_cpp;
  if (Pantalla.modo != QLatin1String("I") || coTip_per->currentIndex() < 0) return;
  const QString tipo = coTip_per->currentText().left(3), numero = txNum_ced->TextoSinMascara();
  if (numero.isEmpty()) return;
  ModUtil::EjecuteSql(QStringLiteral("select num_acc,nom_acc from marbo..CACCIONI") + k::kSalto + QStringLiteral("where tip_per=") +
                      k::Q(tipo) + k::kSalto + QStringLiteral("and num_ced=") + k::Q(numero));
  if (!Funciones_Varias::HayFila()) return;
  // Both columns are copied before the results are cancelled, since the question and the grid need
  // them afterwards.
  const QString numAcc = Funciones_Varias::DevuelvaColumna(1), nombre = Funciones_Varias::DevuelvaColumna(2);
  ModUtil::CanceleResultados();
  if (!Funciones_Varias::Pregunte(QStringLiteral("El accionista con esa identificación ya existe"),
                                  QStringLiteral("desea modificar los datos"), QStringLiteral("Nombre del accionista: ") + nombre)) {
    // On a refusal the form stays in insert mode without a type, so another identification can be
    // started.
    coTip_per->setCurrentIndex(-1);
    txNum_ced->FijeMascara(QString());
    coTip_per->setFocus();
    return;
  }
  // Tells SalgaTipoPersonaR that the representative about to be shown belongs to a registered
  // holder, so its next run does not empty it.
  AccionistaEncontrado = true;
  MuestreUnAccionista(nombre, tipo, numero, numAcc);
  coTip_per->setFocus();
  // Modify mode comes last, after the grid has its one chosen row, because that row decides which
  // holder is shown.
  Pantalla.CambieModo(QStringLiteral("M"));
}

// The result grid holds just this holder, chosen, so that modify mode shows it.
void CIMAACCI::MuestreUnAccionista(const QString& nombre, const QString& tipo, const QString& numero,
                                   const QString& numAcc) {
  Pantalla.CambieModo(QStringLiteral("X"));
  Accionistas->Limpie();
  // The columns are name, type, document and holder number. The import fills the grid in this same
  // order.
  Accionistas->AgregueFila({nombre, tipo, numero, numAcc});
  Accionistas->SeleccioneFilas(0, 0);
  Accionistas->FijeFilaActual(0, 0);
}

void CIMAACCI::SalgaTipoPersonaR() {
  namespace k = cimaacci_identificacion_cpp;
  // Only the existence of a row matters: the type table is asked whether the code belongs to a
  // person, since a company may not be represented by another company.
  bool fisica = false;
  k::Primera(QStringLiteral("select 1 from custodia..GEN_TIPO_PERSONA a") + k::kSalto + QStringLiteral("where a.tipo=") +
                 k::Q(coTip_perR->currentText().left(3)) + QStringLiteral(" and a.tipo_persona = 'F' "),
             &fisica);
  if (!fisica) {
    k::Aviso(QStringLiteral("Debe selecccionar un tipo de persona física para asignar representante legal"), plataforma::vbCritical);
    coTip_perR->setCurrentIndex(-1);
    LimpieRepresentante(false);
    txRepresentante->clear();
    coTip_perR->setFocus();
    return;
  }
  // The boxes are emptied and the mask renewed only when neither flag is set. After the holder's
  // own identification was just checked or found, this run leaves the representative as it is and
  // merely clears the flags below, so the following run acts in full.
  if (!IdentificacionRevisada && !AccionistaEncontrado && Pantalla.I_o_M()) {
    if (!k::TipoElegido(coTip_perR)) return;
    const QString tipo = coTip_perR->currentText().left(3);
    const QString tecleado = txNum_cedR->TextoSinMascara();
    LimpieRepresentante(false);
    txRepresentante->clear();
    txNum_cedR->FijeMascara(tipos_->formato(tipo));
    if (!tecleado.isEmpty() && k::PuedeEnfocarse(txNum_cedR)) {
      Cejillas->setCurrentIndex(1);
      txNum_cedR->setFocus();
    }
    if (tipos_->EsLocal(tipo)) {
      txCod_paiR->setText(PaisTrabajo);
      ElijaPorCodigo(coCod_paiR, PaisTrabajo, 2);
    }
  }
  IdentificacionRevisada = false;
  AccionistaEncontrado = false;
}

// Looks the representative up by type and number, with three outcomes: a registered holder fills
// the boxes; a client with an account but no holder record is confirmed by the user; anyone else
// is taken as new, to be registered at the save. Without a type or a number nothing is looked up.
void CIMAACCI::VerifiqueRepresentante() {
  namespace k = cimaacci_identificacion_cpp;
  const QString tipo = coTip_perR->currentText().left(3), numero = txNum_cedR->TextoSinMascara();
  if (coTip_perR->currentIndex() < 0 || numero.trimmed().isEmpty()) return;
  // The first five columns must keep this order, since LeaRepresentante reads them by position;
  // the name and the state follow as columns 6 and 7.
  ModUtil::EjecuteSql(QStringLiteral("select num_acc,apellido1,apellido2,nombres,cod_pai,nom_acc,estado from marbo..CACCIONI") +
                      k::kSalto + QStringLiteral("where tip_per=") + k::Q(tipo) + k::kSalto + QStringLiteral("and num_ced=") +
                      k::Q(numero));
  if (Funciones_Varias::HayFila()) {
    LeaRepresentante();
    const QString nombre = Funciones_Varias::DevuelvaColumna(6).trimmed();
    // A state beginning with "I" means that the representative still awaits confirmation.
    RepresentantePendiente = Funciones_Varias::DevuelvaColumna(7).trimmed().startsWith(QLatin1Char('I'));
    ModUtil::CanceleResultados();
    ElijaPorCodigo(coCod_paiR, txCod_paiR->text(), 2);
    // A registered representative with no surnames and no given names stops the work on the
    // company. The exchange may correct that record at once; other company types are told to
    // request it, and the form leaves the edit.
    if (Pantalla.I_o_M() && txApellido1R->text().trimmed().isEmpty() && txApellido2R->text().trimmed().isEmpty() &&
        txNombresR->text().trimmed().isEmpty()) {
      if (TipoEmpresa != QLatin1String("BOLSA")) {
        k::Aviso(QStringLiteral("Debe solicitar que KTL/MARBO modifique el registro INCOMPLETO del representante legal ") + nombre);
        Pantalla.CambieModo(QStringLiteral("X"));
      } else if (Funciones_Varias::Pregunte(
                     QStringLiteral("Representante legal no tiene actualizados los nombres y apellidos correctamente, "
                                    "deberá corregir esta situación"),
                     QStringLiteral("desea editar el registro de ") + nombre, QStringLiteral("Datos incompletos"))) {
        MuestreUnAccionista(nombre, tipo, numero, txRepresentante->text());
        Pantalla.CambieModo(QStringLiteral("M"));
        // The form now shows the representative as the holder being modified, so the locking at
        // the end, meant for the company, is skipped.
        return;
      } else {
        k::Aviso(QStringLiteral("En ese caso no puede continuar mientras no modifique el registro del accionista ") + nombre);
        Pantalla.CambieModo(QStringLiteral("X"));
      }
    }
  } else {
    ModUtil::CanceleResultados();
    bool cuenta = false;
    const QString nombre = k::Primera(QStringLiteral("select des_cta+des_suc from marbo..CECUENTA") + QStringLiteral(" where tip_per=") +
                                          k::Q(tipo) + QStringLiteral(" and num_ced=") + k::Q(numero) +
                                          QStringLiteral(" and estado = 'A'"),
                                      &cuenta);
    // "No" is the default button, so a hasty Enter does not accept a client who is not registered
    // as a holder.
    if (cuenta && plataforma::MsgBox(QStringLiteral("¿El Cliente con cédula ") + numero +
                                         QStringLiteral(" no esta registrado como accionista, su nombre es : ") + nombre +
                                         QStringLiteral(" desea continuar?"),
                                     plataforma::vbYesNo + plataforma::vbQuestion + plataforma::vbDefaultButton2,
                                     QStringLiteral("Cédulas de Cliente")) != plataforma::vbYes) {
      txNum_cedR->FijeTexto(QString());
      txNum_cedR->setFocus();
      return;
    }
    // With no holder number and no names left from an earlier lookup, the save registers the
    // representative from what is typed next. A stale number here would tie the company to
    // somebody else.
    txRepresentante->clear();
    for (QLineEdit* caja : {txApellido1R, txApellido2R, txNombresR}) caja->clear();
    const bool local = tipos_->EsLocal(tipo);
    txCod_paiR->setText(local ? PaisTrabajo : QString());
    ElijaPorCodigo(coCod_paiR, txCod_paiR->text(), 2);
    RepresentantePendiente = true;
  }
  BloqueeDatosAccionista();
}

void CIMAACCI::EscojaRepresentante() {
  namespace k = cimaacci_identificacion_cpp;
  if (Pantalla.modo == QLatin1String("B") || EsPersonaFisica) return;
  const QString antes = txRepresentante->text();
  ConVal::EscojaAccionista(*txRepresentante, QString());
  // An unchanged number means that nothing new was picked, and what is on the screen stays.
  if (txRepresentante->text().isEmpty() || txRepresentante->text() == antes) return;
  ModUtil::EjecuteSql(QStringLiteral("select a.tip_per,a.num_ced,t.tipo_persona") + k::kSalto +
                      QStringLiteral("from marbo..CACCIONI a, custodia..GEN_TIPO_PERSONA t") + k::kSalto +
                      QStringLiteral("where a.num_acc=") + k::Q(txRepresentante->text()) + k::kSalto +
                      QStringLiteral("and a.tip_per=t.tipo"));
  if (!Funciones_Varias::HayFila()) return;
  const QString tipo = Funciones_Varias::DevuelvaColumna(1), numero = Funciones_Varias::DevuelvaColumna(2);
  const QString clase = Funciones_Varias::DevuelvaColumna(3).trimmed();
  ModUtil::CanceleResultados();
  if (clase != QLatin1String("F")) {
    k::Aviso(QStringLiteral("El accionista escogido NO es una persona física"));
    coTip_perR->setFocus();
    return;
  }
  txTip_perR->setText(tipo);
  txNum_cedR->FijeMascara(QString());
  txNum_cedR->FijeTexto(numero);
  // Indice counts from 1 and the list from 0, so an index of 1 chooses item 0; an index of 0 would
  // give -1, which is no choice.
  coTip_perR->setCurrentIndex(tipos_->Indice(tipo) - 1);
  SalgaTipoPersonaR();
}

// The letter and its expiry date belong to the exemption: both boxes open only with the tick and
// start empty, so data of an earlier exemption do not stay behind.
void CIMAACCI::SalgaExento() {
  if (!Pantalla.I_o_M()) return;
  const bool exento = veExento->isChecked();
  for (QLineEdit* caja : {txOficio_exento, txFecha_ven_oficio}) {
    caja->setEnabled(exento);
    caja->clear();
  }
  if (exento) txOficio_exento->setFocus();
}

// "ROJAS MORA ANA LUISA" gives ROJAS, MORA and ANA LUISA. An underscore separates words just as a
// blank does. Two blanks together leave the second surname empty, the rest going to the given
// names.
void CIMAACCI::SepareNombre(const QString& nombre, QLineEdit& apellido1, QLineEdit& apellido2, QLineEdit& nombres) {
  // The added blank guarantees that the last word also ends in one; without it a name of a single
  // word would not be found by the search below.
  QString resto = nombre.trimmed().replace(QLatin1Char('_'), QLatin1Char(' ')) + QLatin1Char(' ');
  apellido1.clear();
  apellido2.clear();
  nombres.clear();
  for (int vez = 1; vez <= 3; ++vez) {
    const int blanco = resto.indexOf(QLatin1Char(' '));
    if (blanco < 0) break;
    if (vez == 1) {
      apellido1.setText(resto.left(blanco));
    } else if (vez == 2) {
      apellido2.setText(resto.left(blanco));
      // The given names take all that remains after the second word; the third pass assigns
      // nothing.
      nombres.setText(resto.mid(blanco + 1));
    }
    resto = resto.mid(blanco + 1) + QLatin1Char(' ');
  }
  // With two words the second is a given name, not a surname: "ROJAS ANA" first gives ANA as
  // second surname and blank given names, and is moved here. A single word stays as first surname.
  if (!apellido2.text().isEmpty() && nombres.text().trimmed().isEmpty()) {
    nombres.setText(apellido2.text());
    apellido2.clear();
  }
}

// simplified() removes the double blank that a missing second surname would leave: ROJAS, nothing
// and ANA give "ROJAS ANA". A company has its name in one box.
QString CIMAACCI::NombreAccionista() const {
  if (!EsPersonaFisica) return txNom_acc->text().trimmed();
  return (txApellido1->text().trimmed() + QLatin1Char(' ') + txApellido2->text().trimmed() + QLatin1Char(' ') +
          txNombres->text().trimmed())
      .simplified();
}

// First come the doubts the user may override, then the rules nobody may. `error` is the form's
// own message, and the first refusal left in it skips the later questions and rules. Nothing is
// asked during an import, which has no user to answer each line.
void CIMAACCI::manValidarCampos(const ModoPantalla& modo) {
  // The rows are cleaned before they are counted, or a half-filled link would pass for a real one.
  BorreFilasIncompletas();
  QString& error = Pantalla.Mensaje_error;
  error.clear();
  const QString titulo = QStringLiteral("Accionista ") + NombreAccionista();
  const bool emisor = TipoEmpresa == QLatin1String("EMISO");
  const auto pregunte = [&titulo](const QString& mensaje, const QString& pregunta) {
    return Funciones_Varias::Pregunte(mensaje, pregunta, titulo);
  };
  // One account is expected; none or several need the user's consent. An issuer does not answer
  // for accounts and is not asked.
  if (!emisor && Cuentas->CantidadFilas() != 1 && !Importando) {
    error = (Cuentas->CantidadFilas() == 0 ? QStringLiteral("No ha definido NINGUNA") : QStringLiteral("Ha definido MÁS de una")) +
            QStringLiteral(" cuenta para este accionista");
    if (pregunte(error, QStringLiteral("Aún así desea procesarlo"))) {
      error.clear();
    } else {
      Cejillas->setCurrentIndex(4);
      Cuentas->setFocus();
    }
  }
  if (!Importando && !emisor && Emisores->CantidadFilas() == 0 && error.isEmpty()) {
    error = QStringLiteral("No ha relacionado este accionista con NINGÚN emisor");
    if (pregunte(error, QStringLiteral("Aún así desea procesarlo"))) {
      error.clear();
    } else {
      Cejillas->setCurrentIndex(3);
      Emisores->setFocus();
    }
  }
  // The slashes are taken out of a copy of the text, so a date box holding only its separators
  // counts as empty. The question stands last in the condition and is asked only when all the rest
  // holds.
  if (EsPersonaFisica && txFecha_nacimiento->text().remove(QLatin1Char('/')).trimmed().isEmpty() && error.isEmpty() &&
      !Importando &&
      !pregunte(QStringLiteral("No ha especificado fecha de nacimiento y este valor es necesario para algunos procesos"),
                QStringLiteral("desea continuar"))) {
    error = QStringLiteral("Fecha de nacimiento incorrecta");
    Cejillas->setCurrentIndex(0);
    txFecha_nacimiento->setFocus();
  }
  if (error.isEmpty()) {
    QString largo;
    // Consent to the earlier question does not help a depositant: with no account the holder is
    // refused, also during an import. Only the exchange and an issuer may save one without it.
    if (Cuentas->CantidadFilas() == 0 && TipoEmpresa != QLatin1String("BOLSA") && !emisor) {
      error = QStringLiteral("No ha definido NINGUNA cuenta para este accionista");
      Cejillas->setCurrentIndex(4);
      Cuentas->setFocus();
    } else if (txTip_per->text().isEmpty()) {
      error = QStringLiteral("El tipo de persona es un campo exigido");
      coTip_per->setFocus();
    } else if (txNum_ced->Texto().isEmpty()) {
      error = QStringLiteral("El número de documento de identificación es un campo exigido");
      txNum_ced->setFocus();
    } else if (modo == QLatin1String("I") && !LongitudValida(largo)) {
      // A new holder's document of the wrong length is never stored, typed or imported.
      error = largo;
      txNum_ced->setFocus();
    } else if (!veExento->isChecked()) {
      // An import ticks or unticks the exemption without passing through SalgaExento, so the
      // letter and date of a holder without exemption are also cleared here.
      txFecha_ven_oficio->clear();
      txOficio_exento->clear();
    }
  }
  Pantalla.Hay_error = !error.isEmpty();
}

// Settles the representative before the holder is written: a person has none, while a company's is
// handed to a stored procedure that answers with its holder number.
void CIMAACCI::manCalcularAntesDeGrabar(const ModoPantalla&) {
  namespace k = cimaacci_identificacion_cpp;
  Pantalla.Hay_error = false;
  Pantalla.Mensaje_error.clear();
  if (EsPersonaFisica) {
    txRepresentante->clear();
    return;
  }
  // The codes chosen in the lists must reach their fields first, because the statement takes the
  // representative's type and country from the fields.
  TraspaseCodigos();
  const QString& s = k::kSalto;
  const QString numero = k::Primera(
      QStringLiteral("execute marbo..sp_ACC_ProceseRepresentante") + s + QStringLiteral(" @apellido1=") +
      k::Q(txApellido1R->text()) + s + QStringLiteral(",@apellido2=") + k::Q(txApellido2R->text()) + s +
      QStringLiteral(",@nombres=") + k::Q(txNombresR->text()) + s + QStringLiteral(",@tip_per=") + k::Q(txTip_perR->text()) + s +
      QStringLiteral(",@num_ced=") + k::Q(txNum_cedR->TextoSinMascara()) + s + QStringLiteral(",@cod_pai=") +
      k::Q(txCod_paiR->text()) + Auditoria());
  // No row, a blank or "0" all mean that the representative could not be processed, and the save
  // is stopped rather than leaving the company without one.
  if (numero.trimmed().isEmpty() || numero.trimmed() == QLatin1String("0")) {
    Pantalla.Hay_error = true;
    Pantalla.Mensaje_error = QStringLiteral("Imposible procesar datos del representante legal");
    return;
  }
  txRepresentante->setText(numero.trimmed());
}
