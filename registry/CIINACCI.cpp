/*
 * Runs one joined query over the shareholder register and writes its rows as form pages or as a
 * comma-separated text file. The caller sets pCriterio and pExplicacion and then calls Cargue,
 * which fixes the filters that the user may not change. A toolbar button goes through Tecla,
 * Verifique and Produzca, which runs the text built by Sentencia. During a run corrida_ and
 * destino_ tell ImprimaLinea where to write. The current row is not copied into an object: the
 * helpers read it by column number from the open result, so the select list and the form depend on
 * each other.
 */
#include "registry/CIINACCI.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/ConVal.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/Int_Funciones.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/TamanoVentana.h"
#include "shell/GlobalesConsola.h"

namespace ciinacci_cpp {

// Width of the body of a form line. Centring, three-part lines and paragraph cutting share it, and
// kMargen is added in front of it.
constexpr int kAncho = 130;
// ImprimaLinea changes page when lineas_ + 1 reaches this value, so a page takes 89 lines: with 88
// written the next one still fits, with 89 written it opens a new page.
constexpr int kLineasPorPagina = 90;
const QString kMargen = QStringLiteral("       ");
const QString kArchivo = QStringLiteral("ARCHIVO");
const QString kSalto = QStringLiteral("\r\n");

// Columns are read by position, so adding or moving one here changes the numbers given to C and
// the limit of 42 in Produzca. The *= joins keep a holder without a representative, with no values
// in columns 20 to 25 and 36 to 38. The plain joins leave out a holder without an account or an
// issuer link, and two accounts with three issuers give six rows. The text ends inside the where
// clause, so Sentencia can append lines that start with "and".
const char* const kConsulta =
    "select a.nom_acc, a.dir_acc, a.apa_pos, a.num_ced, a.tip_per, a.tel_hab, a.tel_ofi1, a.tel_ofi2, a.num_fax1, "
    "a.num_fax2, a.dir_int, a.cod_pai, a.apellido1, a.apellido2, a.nombres, a.exento, a.oficio_exento, "
    "convert(char(10), a.fecha_ven_oficio, 103), convert(char(10), a.fecha_nacimiento, 103), r.apellido1, "
    "r.apellido2, r.nombres, r.cod_pai, r.tip_per, r.num_ced, e.nem_emi, e.pago_dividendos, e.banco, e.cuenta, "
    "c.cod_cta, c.cod_sub, t.tipo_persona, t.formato, t.descripcion, p.nom_pai, pr.nom_pai nom_pair, tr.formato, "
    "tr.descripcion, c.nem_dep, c.nem_suc, d.nom_dep, em.nom_emi\r\n"
    "from marbo..CACCIONI a, marbo..CACCIONI r, marbo..CACCIEMI e, marbo..CECUENTA c, "
    "custodia..GEN_TIPO_PERSONA t, marbo..CEPAISES p, marbo..CEPAISES pr, custodia..GEN_TIPO_PERSONA tr, "
    "marbo..CEDEPOSI d, marbo..CEMISORE em\r\n"
    "where a.representante *= r.num_acc\r\n"
    "and r.cod_pai *= pr.cod_pai\r\n"
    "and r.tip_per *= tr.tipo\r\n"
    "and a.num_acc = e.num_acc\r\n"
    "and a.num_acc = c.num_acc\r\n"
    "and a.tip_per = t.tipo\r\n"
    "and a.cod_pai = p.cod_pai\r\n"
    "and c.nem_dep = d.nem_dep and c.nem_suc = d.nem_suc\r\n"
    "and e.nem_emi = em.nem_emi";

const char* const kDeclaracion =
    "Manifiesto que reconozco y acepto expresamente que la Sentoria de la Kastelia S. A. no asume responsabilidad "
    "alguna por el ejercicio de los derechos económico - patrimoniales y políticos que sean declarados durante el "
    "proceso de registro que se llevará a cabo.";

// Works on whichever row is current, so it is valid only while Produzca's result is open and
// before HayFila moves on.
QString C(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }
// The labels hold accented letters, hence fromUtf8. An empty value still prints its brackets.
QString Entre(const char* rotulo, const QString& valor) { return QString::fromUtf8(rotulo) + QLatin1Char('[') + valor + QLatin1Char(']'); }
QString Tres(const QString& izquierda, const QString& centro, const QString& derecha) {
  return Funciones_Varias::ArmeLineaTresPartes(izquierda, centro, derecha, kAncho);
}
QString Centrada(const QString& texto) { return CERUTINA::Centre(texto, kAncho); }

// A code box takes up to five characters; the other kind only displays a name, and the focus
// passes over it.
QLineEdit* Caja(QWidget* padre, const char* nombre, bool codigo) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  if (codigo) {
    c->setMaxLength(5);
    plataforma::InstaleFiltroTeclas(c, [c](int& t) {
      // Enter moves the focus and returns at once, so that it does not reach the code filter as
      // well.
      if (t == 13) return Funciones_Varias::AvanceConEnter(c, t);
      ModUtil::FiltreTeclaCodigo(t);
    });
  } else {
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
  }
  plataforma::InstaleEntrada(c, [c] { ModUtil::Sel(c); });
  return c;
}

// The authorisation by the payment indicator (27).
QString Autorizacion() {
  const QString apertura = QStringLiteral("Autorizo a ") + C(42) + QStringLiteral(" a ");
  const QString pago = C(27);
  // Column 27 chooses the sentence, and only code 3 also needs the account in column 29 and the
  // bank in column 28.
  if (pago == QLatin1String("1"))
    return apertura + QStringLiteral("que los cheques de pago de mis dividendos me sean entregados en las oficinas del emisor.");
  if (pago == QLatin1String("2"))
    return apertura + QStringLiteral("realizar el pago de mis dividendos en efectivo mediante el envío del cheque por "
                                     "correo certificado a mi apartado postal.");
  if (pago == QLatin1String("3"))
    return apertura + QStringLiteral("realizar el pago de mis dividendos en efectivo mediante transferencia a mi cuenta "
                                     "corriente número ") +
           C(29) + QStringLiteral(" con el banco ") + C(28) + QLatin1Char('.');
  // Any other code, an empty one included, is printed untrimmed between asterisks in place of the
  // authorisation, and the form goes on.
  return QStringLiteral("*****************Indicador de pago de dividendos [") + Funciones_Varias::DevuelvaColumna(27) +
         QStringLiteral("] no válido*****************.");
}

// Gives CorridaClasica the words for a failed run. The general text with the number is built
// first, and the two known numbers then replace it.
AvisoError Palabras(const ErrorInforme& error) {
  QString texto = QStringLiteral("Por favor reporte el error ") + QString::number(error.numero) + QStringLiteral(" (") +
                  error.descripcion.trimmed() + QLatin1Char(')');
  if (error.numero == ErrorInforme::kDispositivo) texto = QStringLiteral("Error en la impresión, revise la impresora");
  if (error.numero == ErrorInforme::kCancelado) texto = QStringLiteral("La impresión fue cancelada");
  return {texto, plataforma::vbQuestion, QString(), false};
}

}  // namespace ciinacci_cpp

CIINACCI::CIINACCI(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CIINACCI"));
  setWindowTitle(QStringLiteral("Informe de registro de accionista"));
  // Conecte dereferences the controls, so they are created first. Cargue is left to the caller
  // because pCriterio can only be set once the object exists.
  CreeControles();
  Conecte();
  plataforma::CrezcaConContenido(this);
}

void CIINACCI::CreeControles() {
  using ciinacci_cpp::Caja;
  Tbar2 = CreeBarra(this, "Tbar2",
                    {{"Imprimir", "Imprimir"},
                     {"Visualizar", "Visualizar"},
                     {"ascii", "Generar archivo texto"},
                     {"Salir", "Salir"}});
  auto* datos = new QFormLayout;
  txEmisor = Caja(this, "txEmisor", true);
  txNombreEmisor = Caja(this, "txNombreEmisor", false);
  etEmisor = new EtiquetaClic(QStringLiteral("Código de emisor"), this);
  etEmisor->setObjectName(QStringLiteral("etEmisor"));
  etEmisor->setBuddy(txEmisor);
  datos->addRow(etEmisor, txEmisor);
  datos->addRow(QString(), txNombreEmisor);
  // The name boxes only show.
  CreeFiltroDepositante(
      this, datos,
      [this](const char* nombre) { return Caja(this, nombre, !QByteArray(nombre).startsWith("txNom")); },
      [] { return true; }, false);
  // Both labels are inherited members used through their pointers, so the depositant filter has to
  // be created before they are named.
  etNem_dep->setObjectName(QStringLiteral("etNem_dep"));
  etNem_suc->setObjectName(QStringLiteral("etNem_suc"));

  // The radio buttons share this parent, so Qt keeps them exclusive. Sentencia relies on that to
  // add either the criterion or the dates.
  auto* modo = new QGroupBox(QStringLiteral("Criterio de impresión"), this);
  auto* opciones = new QVBoxLayout(modo);
  opCriterio = new QRadioButton(QStringLiteral("Utilizando último criterio de búsqueda"), modo);
  opCriterio->setObjectName(QStringLiteral("opCriterio"));
  opFecha = new QRadioButton(QStringLiteral("Por fecha de inclusión"), modo);
  opFecha->setObjectName(QStringLiteral("opFecha"));
  opciones->addWidget(opCriterio);
  opciones->addWidget(opFecha);
  auto* marcoCriterio = new QGroupBox(QStringLiteral("Criterio de búsqueda"), this);
  txCriterio = new QLineEdit(marcoCriterio);
  txCriterio->setObjectName(QStringLiteral("txCriterio"));
  txCriterio->setReadOnly(true);
  (new QVBoxLayout(marcoCriterio))->addWidget(txCriterio);
  auto* rango = new QGroupBox(QStringLiteral("Rango de fechas"), this);
  auto* fechas = new QFormLayout(rango);
  txFechaDesde = new QLineEdit(rango);
  txFechaDesde->setObjectName(QStringLiteral("txFechaDesde"));
  txFechaHasta = new QLineEdit(rango);
  txFechaHasta->setObjectName(QStringLiteral("txFechaHasta"));
  fechas->addRow(QStringLiteral("Desde"), txFechaDesde);
  fechas->addRow(QStringLiteral("Hasta"), txFechaHasta);

  BarraEstado = new plataforma::BarraEstado(1, this);
  BarraEstado->setObjectName(QStringLiteral("BarraEstado"));
  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Tbar2);
  columna->addLayout(datos);
  columna->addWidget(modo);
  columna->addWidget(marcoCriterio);
  columna->addWidget(rango);
  columna->addStretch(1);
  columna->addWidget(BarraEstado);
}

void CIINACCI::Conecte() {
  connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& k) { Tecla(k); });
  plataforma::InstaleSalida(txEmisor, [this] {
    bool encontrado = false;
    ConVal::ValideEmisor(*txEmisor, *txNombreEmisor, true, encontrado);
  });
  etEmisor->alClic = [this] { ConVal::EscojaEmisorLocal(*txEmisor); };
  for (QLineEdit* fecha : {txFechaDesde, txFechaHasta}) {
    plataforma::InstaleEntrada(fecha, [fecha] { ModUtil::Sel(fecha); });
    plataforma::InstaleFiltroTeclas(fecha, [fecha](int& t) { Funciones_Varias::AvanceConEnter(fecha, t); });
    plataforma::InstaleSalida(fecha, [fecha] { Funciones_Varias::ValideFecha(fecha, false, true, false, false); });
  }
  plataforma::InstaleFiltroTeclas(txCriterio, [](int& t) { t = 0; });
  // toggled fires when the button goes on and when it goes off, so this one connection also opens
  // the dates again when the other mode is picked.
  connect(opCriterio, &QRadioButton::toggled, this, [this](bool marcado) {
    txFechaDesde->setEnabled(!marcado);
    txFechaHasta->setEnabled(!marcado);
  });
}

// Fixes the filters by who is signed in: the OPEMI profile is tied to its issuer, another company
// that is not BOLSA to its depositant and branch, and BOLSA keeps the boxes open. The profile is
// tested first, so it wins over the company type.
void CIINACCI::Cargue() {
  const QString perfil = Funciones_Varias::ConsultePerfil(ModUtil::DevuelvaParametro("u"), QStringLiteral("VORTA"));
  if (perfil.trimmed() == QLatin1String("OPEMI")) {
    txEmisor->setText(ModUtil::DevuelvaParametro("t"));
    bool encontrado = false;
    ConVal::ValideEmisor(*txEmisor, *txNombreEmisor, false, encontrado);
    // A disabled box keeps its text and Sentencia still reads it, so the filter stays in force;
    // emptying it would widen the report.
    txEmisor->setEnabled(false);
    etEmisor->setEnabled(false);
  } else if (ModUtil::DevuelvaParametro("i") != QLatin1String("BOLSA")) {
    txDepositante->setText(ModUtil::DevuelvaParametro("t"));
    txSucursal->setText(ModUtil::DevuelvaParametro("e"));
    for (QWidget* w : {static_cast<QWidget*>(txDepositante), static_cast<QWidget*>(txSucursal),
                       static_cast<QWidget*>(etNem_dep), static_cast<QWidget*>(etNem_suc)})
      w->setEnabled(false);
  }
  // Both ends start on the working date, so the range covers a single day until the user changes
  // it.
  const QString trabajo = Int_Funciones::DevuelvaFechaTrabajo();
  txFechaDesde->setText(trabajo);
  txFechaHasta->setText(trabajo);
  // Without a criterion the date mode is checked, but opCriterio can still be chosen; Verifique
  // refuses the run in that case.
  if (pCriterio.isEmpty()) {
    opFecha->setChecked(true);
    txCriterio->clear();
    txCriterio->setEnabled(false);
  } else {
    opCriterio->setChecked(true);
    txCriterio->setText(pExplicacion);
  }
}

void CIINACCI::Tecla(const QString& clave) {
  const QString k = clave.trimmed().toLower();
  // Leaving comes before Verifique, so a wrong date does not keep the window open.
  if (k == QLatin1String("salir")) return void(close());
  if (Verifique()) {
    if (k == QLatin1String("imprimir")) Produzca(QStringLiteral("IMPRESORA"));
    else if (k == QLatin1String("visualizar")) Produzca(QStringLiteral("PANTALLA"));
    else if (k == QLatin1String("ascii")) Produzca(ciinacci_cpp::kArchivo);
  }
  BarraEstado->FijeTextoPanel(1, QString());
}

bool CIINACCI::Verifique() {
  if (opCriterio->isChecked() && pCriterio.isEmpty()) {
    plataforma::MsgBox(QStringLiteral("No hay criterio de búsqueda definido, imposible generar informe"));
    return false;
  }
  // The dates count only in date mode, because Sentencia leaves them out otherwise.
  if (!opFecha->isChecked()) return true;
  for (const auto& [caja, texto] : {std::pair{txFechaDesde, "Fecha DESDE incorrecta"},
                                    std::pair{txFechaHasta, "Fecha HASTA incorrecta"}}) {
    if (!Funciones_Varias::ConviertaTextoFecha(caja->text().trimmed()).isNull()) continue;
    plataforma::MsgBox(QString::fromUtf8(texto));
    caja->setFocus();
    return false;
  }
  return true;
}

// Builds the statement from the boxes, one line for each filter that is not blank. Issuer ABC with
// no depositant or branch adds just the condition on e.nem_emi.
QString CIINACCI::Sentencia() const {
  using ModUtil::EncierreEnComillas;
  const QString& s = ciinacci_cpp::kSalto;
  QString sql = QString::fromUtf8(ciinacci_cpp::kConsulta);
  const std::pair<QLineEdit*, const char*> filtros[] = {
      {txEmisor, "e.nem_emi"}, {txDepositante, "c.nem_dep"}, {txSucursal, "c.nem_suc"}};
  for (const auto& [caja, columna] : filtros)
    if (!caja->text().trimmed().isEmpty())
      sql += s + QStringLiteral("and ") + QString::fromLatin1(columna) + QStringLiteral(" = ") +
             EncierreEnComillas(caja->text().trimmed());
  // The criterion can end in an order by, so nothing may follow it. The date condition below
  // belongs to the other radio button and is not added in the same run.
  if (opCriterio->isChecked() && !pCriterio.isEmpty()) sql += s + QStringLiteral("and ") + pCriterio;
  // Style 112 gives yyyymmdd text, which sorts like the date and drops the time, so both end days
  // count in full. The estado pattern wants one character and then A: IA and MA pass, while A, IR
  // and MR do not.
  if (opFecha->isChecked())
    sql += s + QStringLiteral("and convert(char(8), a.fecha_ingreso, 112) between ") +
           EncierreEnComillas(Funciones_Varias::ConviertaFechaSql(txFechaDesde->text().trimmed())) +
           QStringLiteral(" and ") +
           EncierreEnComillas(Funciones_Varias::ConviertaFechaSql(txFechaHasta->text().trimmed())) + s +
           QStringLiteral("and a.estado like '_A'");
  return sql;
}

void CIINACCI::Produzca(const DestinoInforme& destino) {
  BarraEstado->FijeTextoPanel(1, QStringLiteral("Obteniendo la información..."));
  // The clock is read before the query because, from EjecuteSql on, the rows are consumed one by
  // one while the forms are written.
  CERUTINA::DevuelvaFechaHoraServidor(fechaServidor_, horaServidor_, QStringLiteral("2"));
  ModUtil::EjecuteSql(Sentencia());
  // The loop below reads columns before its first HayFila, so it counts on HayDatos having reached
  // the first row.
  if (!CorridaClasica::HayDatos()) return;
  BarraEstado->FijeTextoPanel(1, QStringLiteral("Imprimiendo el informe"));
  CorridaClasica corrida(destino, ciinacci_cpp::Palabras);
  corrida.LineasEnBlancoVisor = 0;
  // The run is a local object. The pointer lends it to ImprimaLinea during Ejecute and goes back
  // to null afterwards.
  corrida_ = &corrida;
  destino_ = destino;
  corrida.Ejecute([&] {
    const bool archivo = destino == ciinacci_cpp::kArchivo;
    if (archivo) {
      corrida.AbraCopia(QStringLiteral("Destino y nombre del archivo a generar"), QStringLiteral("VENCIMIENTO.TXT"));
      BarraEstado->FijeTextoPanel(1, QStringLiteral("Generando el archivo..."));
    } else {
      corrida.PrepareDestino();
    }
    lineas_ = 0;
    bool primero = true;
    do {
      if (archivo) {
        QStringList campos;
        // Writes the columns in select order. Line breaks inside a value are removed, as they
        // would split one row over several lines of the file.
        for (int n = 1; n <= 42; ++n)
          campos << Funciones_Varias::DevuelvaColumna(n).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        ImprimaLinea(LineaComas::Linea(campos) + QLatin1Char(','));
        // In a do-while, continue jumps to the HayFila test, so the next row is fetched and the
        // form code below is skipped.
        continue;
      }
      // Every form on a page of its own; the last one leaves no empty page behind.
      if (!primero) {
        corrida.SaltePagina();
        // The counter has to follow the page change; otherwise the lines of earlier forms would
        // add up and ImprimaLinea would break a later form in the middle.
        lineas_ = 0;
      }
      primero = false;
      EscribaFormulario();
    } while (Funciones_Varias::HayFila());
    corrida.Termine();
  });
  corrida_ = nullptr;
  ModUtil::CanceleResultados();
}

void CIINACCI::ImprimaLinea(const QString& linea, int veces) {
  for (int i = 0; i < veces; ++i) {
    // A file line gets neither margin nor page break, and lineas_ then counts the records shown in
    // the status panel.
    if (destino_ == ciinacci_cpp::kArchivo) {
      corrida_->Escriba(linea, false);
      ++lineas_;
      BarraEstado->FijeTextoPanel(1, QString::number(lineas_) + QStringLiteral(" registros transferidos"));
      continue;
    }
    if (lineas_ + 1 >= ciinacci_cpp::kLineasPorPagina) {
      corrida_->SaltePagina();
      lineas_ = 0;
    }
    corrida_->Escriba(ciinacci_cpp::kMargen + linea, false);
    ++lineas_;
  }
}

// Prints a text in pieces of at most kAncho characters. CorteLinea takes each piece off the text
// it receives, so the parameter is a copy; an empty piece ends the loop, and an empty text prints
// nothing.
void CIINACCI::EscribaParrafo(QString parrafo) {
  for (QString pieza = Funciones_Varias::CorteLinea(parrafo, ciinacci_cpp::kAncho); !pieza.isEmpty();
       pieza = Funciones_Varias::CorteLinea(parrafo, ciinacci_cpp::kAncho))
    ImprimaLinea(pieza);
}

void CIINACCI::EscribaFormulario() {
  using namespace ciinacci_cpp;
  // Only F gives the natural-person layout; any other value, blank included, prints the legal one.
  // Without the two wrapped paragraphs the first takes 37 lines and the second 42, well within the
  // 89 of a page. Count again when adding lines.
  const bool fisica = C(32) == QLatin1String("F");
  ImprimaLinea(QString(), 10);
  ImprimaLinea(Centrada(gNombreEmpresa));
  ImprimaLinea(Centrada(QStringLiteral("INSCRIPCIÓN DE ACCIONISTAS")));
  // The time arrives as digits without separators and is split by position: 143005 prints as
  // 14:30:05.
  ImprimaLinea(Centrada(Funciones_Varias::EscribaFechaLarga(fechaServidor_, false) + QStringLiteral(", ") +
                        horaServidor_.mid(0, 2) + QLatin1Char(':') + horaServidor_.mid(2, 2) + QLatin1Char(':') +
                        horaServidor_.mid(4)));
  ImprimaLinea(QString());
  ImprimaLinea(Tres(QStringLiteral("Emisor: ") + C(42), QString(),
                    QStringLiteral("Depositante: ") + C(41) + QStringLiteral(" (") + C(40) + QLatin1Char(')')));
  ImprimaLinea(QString());
  ImprimaLinea(Tres(QStringLiteral("*"), QStringLiteral("Código de cuenta: ") + C(30) + C(31), QStringLiteral("*")));
  ImprimaLinea(QString());
  ImprimaLinea(Centrada(fisica ? QStringLiteral("* * PERSONA FÍSICA * *") : QStringLiteral("* * PERSONA JURÍDICA * *")));
  ImprimaLinea(QString());
  ImprimaLinea(fisica ? Tres(Entre("Primer apellido: ", C(13)), Entre("Segundo apellido: ", C(14)),
                             Entre("Nombre(s): ", C(15)))
                      : Centrada(Entre("Razón social de la sociedad: ", C(1))));
  // A document number is formatted with the format of its own person type: column 4 with 33 here,
  // and 25 with 37 for the representative.
  ImprimaLinea(Tres(Entre("Tipo de persona: ", C(34)), QString(),
                    Entre("Número documento identificación: ", Funciones_Varias::FormateeIdentificacion(C(4), C(33)))));
  ImprimaLinea(Tres(Entre("Dirección del domicilio: ", C(2)), QString(),
                    Entre("País de origen del documento: ", Funciones_Varias::DevuelvaColumna(35))));
  // Built once because both layouts print it, in different places. The slash stays when there is
  // only one number.
  const QString oficina = Entre("Número(s) telefónico(s) oficina: ", C(7) + QStringLiteral(" / ") + C(8));
  if (fisica) {
    ImprimaLinea(Tres(Entre("Apartado postal: ", C(3)), QString(), Entre("Número telefónico habitación: ", C(6))));
    ImprimaLinea(Tres(oficina, Entre("Facsímil: ", C(9)), Entre("Móvil(celular): ", C(10))));
  } else {
    ImprimaLinea(Tres(Entre("Apartado postal: ", C(3)), QString(), oficina));
    ImprimaLinea(Tres(Entre("Facsímil: ", C(9)), QString(), Entre("Móvil(celular): ", C(10))));
  }
  ImprimaLinea(Centrada(Entre("Dirección de correo electrónico: ", C(11))));
  if (!fisica) {
    ImprimaLinea(QString());
    ImprimaLinea(Centrada(QStringLiteral("* * * Datos del representante legal * * *")));
    ImprimaLinea(QString());
    // For a holder without a representative the outer joins return no values, so these labels
    // print with empty brackets.
    ImprimaLinea(Tres(Entre("Primer apellido: ", C(20)), Entre("Segundo apellido: ", C(21)),
                      Entre("Nombre(s): ", C(22))));
    ImprimaLinea(Tres(Entre("Tipo de persona: ", C(38)), QString(),
                      Entre("Número documento identificación: ", Funciones_Varias::FormateeIdentificacion(C(25), C(37)))));
  }
  ImprimaLinea(QString());
  EscribaParrafo(Autorizacion());
  ImprimaLinea(QString());
  EscribaParrafo(QString::fromUtf8(kDeclaracion));
  ImprimaLinea(QString(), 4);
  // The rules and their captions are both 50 wide, so each caption is centred under its own rule
  // after Tres places them.
  ImprimaLinea(Tres(QString(50, QLatin1Char('_')), QString(), QString(50, QLatin1Char('_'))));
  ImprimaLinea(Tres(CERUTINA::Centre(QStringLiteral("Firma del accionista o representante legal"), 50), QString(),
                    CERUTINA::Centre(QStringLiteral("Firma representante depositante"), 50)));
  ImprimaLinea(QString(), 2);
  ImprimaLinea(Centrada(QStringLiteral("* * FIN FORMULARIO DE REGISTRO * *")));
}
