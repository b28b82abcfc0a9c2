/*
 * Prints the register of holders at a cut-off date, for shares or for funds as the variant says.
 * The boxes' leave checks settle issuer, emission and date; Llamada turns them into a procedure
 * call, and infObtieneDatosInforme runs it and leaves the first row current. Each group opens with
 * a row of its own data, followed by one row per holder. ImprimaGrupo prints a group and leaves
 * the next one's opening row current for the following call. Holder figures are worked in 64-bit
 * integers when they fit and in decimals otherwise, and both ways feed the same Sumas.
 */
#include "registry/reports/LibroRegistro.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/claTiposDePersona.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/db/Conexion.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/Listas.h"
#include "platform/ui/Mensajes.h"

namespace libro_registro_cpp {

// A full holder line: 3 + 3 + 1 + 23 + 1 + 40 = 71 places up to the end of the name, then 31 + 4 +
// 7 + 2 + 14 + 2 = 60 of figures.
constexpr int kAncho = 131;
const QString kCantidad = QStringLiteral("##,###,###,##0");
// The holder line's masks, read once.
const ModUtil::MascaraNumerica kMascaraCantidad(kCantidad);
const ModUtil::MascaraNumerica kMascaraAnotada(QStringLiteral("##,###,###,###"));
const ModUtil::MascaraNumerica kMascaraPorcentaje(QStringLiteral("##0.0000"));

// These headings are spaced by hand over the places that ImprimaTenedor and the two figure methods
// fill, so a width changed there has to be changed here too.
const char* const kColumnasAcciones[] = {
    "                  Documento de                                          * * *Cantidad de acciones* * *  Porcentaje         Acciones",
    "   TAC          identificación Nombre del accionista                            C.E.B.          C.F.B.  de partic.       pignoradas"};
const char* const kColumnasFondos[] = {
    "                  Documento de                                             Cantidad de participaciones  Porcentaje  Participaciones",
    "   TIN          identificación Nombre del inversionista                                                 de partic.       pignoradas"};

// A server column holding a plain whole number ("-123", no blanks) that fits a machine word;
// nothing for any other text, which the decimal reading takes.
std::optional<std::int64_t> Entero(std::string_view texto) {
  std::int64_t valor = 0;
  // The longest 64-bit value, "-9223372036854775808", has 20 characters, so a longer text is
  // turned away without parsing.
  if (texto.empty() || texto.size() > 20) return std::nullopt;
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  // from_chars stops at the first character that is no digit, so "12.50" leaves `fin` at the point
  // and is refused rather than cut to 12.
  if (error != std::errc() || fin != texto.data() + texto.size()) return std::nullopt;
  return valor;
}

// Goes through the digits of the number, which are at most 20 characters with the sign. They
// always form a plain number, so the optional that Lea returns is read without a test.
ModUtil::DecimalCompacto Compacto(std::int64_t valor) {
  char texto[24];
  const char* fin = std::to_chars(texto, texto + sizeof texto, valor).ptr;
  return *ModUtil::DecimalCompacto::Lea(std::string_view(texto, static_cast<std::size_t>(fin - texto)));
}

// 100 x part / total to four places, rounded half away from zero as the decimal division
// rounds, under the percentage mask in 7; blank when the total is 0. In 64 bits when the
// dividend fits there, as it nearly always does.
template <typename Palabra> void AgregueCociente(LineaFija& linea, Palabra dividendo, Palabra divisor, bool negativo) {
  // The dividend comes already multiplied by 1,000,000, so the quotient counts ten-thousandths of
  // a percent. For 2 of 3, 2000000 / 3 gives 666666 with remainder 2; twice 2 reaches 3, so it
  // rises to 666667 and prints as 66.6667.
  Palabra cociente = dividendo / divisor;
  if (2 * (dividendo % divisor) >= divisor) ++cociente;
  // Decided after rounding and before the digits are taken off: a tiny negative share that rounds
  // to 0.0000 carries no minus sign.
  negativo = negativo && cociente != 0;
  char texto[48];
  char* const fin = texto + sizeof texto;
  char* p = fin;
  // The text is written from its end backwards: four decimals, the point, then the whole part.
  // Small quotients are filled with zeros, so 5 becomes "0005" behind the point.
  for (int i = 0; i < 4; ++i, cociente /= 10) *--p = static_cast<char>('0' + static_cast<int>(cociente % 10));
  *--p = '.';
  // Runs at least once, which gives the 0 before the point when the whole part is zero, as in
  // 0.0005.
  do {
    *--p = static_cast<char>('0' + static_cast<int>(cociente % 10));
    cociente /= 10;
  } while (cociente != 0);
  if (negativo) *--p = '-';
  linea.AgregueColumna(kMascaraPorcentaje, std::string_view(p, static_cast<std::size_t>(fin - p)), 7, -1);
}

void AgreguePorcentajeEntero(LineaFija& linea, std::int64_t parte, std::int64_t total) {
  if (total == 0) {
    linea.Blancos(7);
    return;
  }
  // The sign is removed in unsigned arithmetic because the lowest 64-bit value has no positive
  // counterpart in the signed type.
  const auto magnitud = [](std::int64_t v) { return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v); };
  const bool negativo = (parte < 0) != (total < 0);
  constexpr std::uint64_t kEscala = 1000000;  // 100 x, four places
  // Parts up to 9,223,372,036,854 keep the scaled dividend within 63 bits. The divisor is at most
  // 2^63, so doubling the remainder, which is smaller, also fits in the 64-bit word.
  if (magnitud(parte) <= (~std::uint64_t{0} >> 1) / kEscala)
    AgregueCociente<std::uint64_t>(linea, magnitud(parte) * kEscala, magnitud(total), negativo);
  else
    AgregueCociente<unsigned __int128>(linea, static_cast<unsigned __int128>(magnitud(parte)) * kEscala, magnitud(total), negativo);
}

}  // namespace libro_registro_cpp

// The four values come in the order ceb, cfb, anotadas, recompra, the same as the pointers below
// and as the list AgregueCifrasEnteras passes.
void LibroRegistro::Sumas::SumeEnteros(const std::int64_t (&valores)[4]) {
  ModUtil::SumaDecimal* const decimales[4] = {&ceb, &cfb, &anotadas, &recompra};
  for (int i = 0; i < 4; ++i) {
    std::int64_t suma = 0;
    // When the addition would overflow, the sum so far moves into the decimal accumulator and the
    // integer starts again from the new value, so nothing is lost. Total joins both parts.
    if (!__builtin_add_overflow(enteros[i], valores[i], &suma)) {
      enteros[i] = suma;
      continue;
    }
    *decimales[i] += libro_registro_cpp::Compacto(enteros[i]);
    enteros[i] = valores[i];
  }
}

LibroRegistro::Totales LibroRegistro::Sumas::Total() const {
  // Works on copies, so the running sums stay as they are. The decimal part may hold overflowed
  // integer sums as well as figures added directly by AgregueCifras.
  ModUtil::SumaDecimal sumas[4] = {ceb, cfb, anotadas, recompra};
  for (int i = 0; i < 4; ++i) sumas[i] += libro_registro_cpp::Compacto(enteros[i]);
  return {sumas[0].Total(), sumas[1].Total(), sumas[2].Total(), sumas[3].Total()};
}

LibroRegistro::LibroRegistro(const VarianteLibro& variante, QWidget* padre)
    : FormaRegistro(variante.forma, padre), variante_(variante) {
  ConstruyaControles();
  // The lock runs SalgaEmisor, which uses the boxes and lists built just before. As the form is
  // still loading, a company without emissions brings no message from LeaEmisiones here.
  BloqueeEmisor(txEmisor, etEmisor, [this] { SalgaEmisor(); });
  const QString hoy = ModUtil::DevuelvaValor(QStringLiteral("select convert(char(10),getdate(),103)"));
  if (hoy.isEmpty()) {
    plataforma::MsgBox(QStringLiteral("No hay comunicación con el servidor"));
    // The close waits for the event loop because the constructor is still running; the steps below
    // are carried out all the same.
    QTimer::singleShot(0, this, &QWidget::close);
  }
  txFecha->setText(hoy.trimmed());
  // Types and currencies are read here, and PrepareMotor comes after every box so that the status
  // bar ends up at the bottom.
  CargueTipos();
  if (variante_.fondos) CargueMonedas();
  PrepareMotor();
  Termine();
}

void LibroRegistro::ConstruyaControles() {
  const bool fondos = variante_.fondos;
  auto* titulo = new QLabel(QString::fromUtf8(variante_.etiqueta), this);
  titulo->setObjectName(QStringLiteral("lbTitulo"));
  parametros_->addRow(titulo);
  etEmisor = new EtiquetaClic(fondos ? QStringLiteral("Sociedad de fondos de inversión") : QStringLiteral("Código de emisor"), this);
  etEmisor->setObjectName(QStringLiteral("etEmisor"));
  txEmisor = CreeCaja("txEmisor", true, true);
  txEmisor->setMaxLength(5);
  txNombreEmisor = CreeCaja("txNombreEmisor");
  txNombreEmisor->setReadOnly(true);
  txNombreEmisor->setText(fondos ? QStringLiteral("Todas") : QStringLiteral("Todos"));
  auto* emisor = new QHBoxLayout;
  emisor->addWidget(txEmisor);
  emisor->addWidget(txNombreEmisor, 1);
  parametros_->addRow(etEmisor, emisor);
  coEmisiones = CreeLista("coEmisiones");
  isin = CreeLista("isin", false, true);
  parametros_->addRow(fondos ? QStringLiteral("Fondo de inversión") : QStringLiteral("Código de emisión "), coEmisiones);
  parametros_->addRow(QStringLiteral("Código de ISIN"), isin);
  const ReglasListas reglas{fondos, !fondos, true, !fondos, fondos ? "Todos" : "- Todas -", "- Todos -"};
  listas = new ListasEmisiones(coEmisiones, isin, reglas);
  // The lists stay disabled until SalgaEmisor finds an issuer that has emissions.
  listas->Habilite(false);
  if (fondos) {
    coMoneda = CreeLista("coMoneda", true);
    parametros_->addRow(QStringLiteral("Moneda"), coMoneda);
    plataforma::InstaleSalida(coMoneda, [this] { SalgaMoneda(); });
    plataforma::InstaleSalida(coEmisiones, [this] { SalgaFondo(); });
  }
  txFecha = CreeCaja("txFecha");
  parametros_->addRow(QStringLiteral("Fecha de corte"), txFecha);
  columna_->addWidget(CreePaginas());
  plataforma::InstaleSalida(txEmisor, [this] { SalgaEmisor(); });
  plataforma::InstaleSalida(txFecha, [this] { ValideFechaCorte(); });
  etEmisor->alClic = [this] {
    // The label may have been disabled by the issuer lock, and a locked user must not reach the
    // picklist that changes the issuer.
    if (!etEmisor->isEnabled()) return;
    txEmisor->clear();
    txNombreEmisor->clear();
    listas->Vacie();
    ConVal::EscojaEmisorLocal(*txEmisor);
  };
}

// The lists object is owned here. It goes before the two combos it was given, which Qt deletes
// later with the window's children.
LibroRegistro::~LibroRegistro() { delete listas; }

void LibroRegistro::CargueMonedas() {
  // Must stay at index 0: SalgaFondo goes back to that index, and Llamada sends a currency only
  // for an index above it. The other entries begin with the currency code, whose first two
  // characters SalgaMoneda and Llamada read back.
  coMoneda->addItem(QStringLiteral("Cualquiera"));
  ModUtil::EjecuteSql(QStringLiteral("select cod_mon,des_mon from marbo..CEMONEDA order by lower(des_mon)"));
  while (Funciones_Varias::HayFila())
    coMoneda->addItem(Texto(1).trimmed() + QStringLiteral(" - ") +
                      Funciones_Varias::CapitaliceNombre(Texto(2)));
  coMoneda->setCurrentIndex(0);
}

void LibroRegistro::SalgaMoneda() {
  const QString texto = coMoneda->currentText();
  if (coMoneda->findText(texto) >= 0) return;
  // A typed code is completed with zeros on the left, so "1" looks for the entry that begins with
  // "01". A longer text counts only by its first two characters.
  const QString codigo = texto.left(2).rightJustified(2, QLatin1Char('0'));
  for (int i = 0; i < coMoneda->count(); ++i)
    if (coMoneda->itemText(i).left(2).compare(codigo, Qt::CaseInsensitive) == 0) {
      coMoneda->setCurrentIndex(i);
      return;
    }
  // With no match nothing stays selected, and Llamada then adds no currency to the call.
  plataforma::ElijaIndice(coMoneda, -1);
}

// A chosen fund and a currency exclude each other: picking a fund puts the currency back to the
// first entry and disables its list until no fund is chosen.
void LibroRegistro::SalgaFondo() {
  const bool fondo = listas->Elegida() != nullptr;
  if (fondo) coMoneda->setCurrentIndex(0);
  coMoneda->setEnabled(!fondo);
}

void LibroRegistro::SalgaEmisor() {
  const QString codigo = txEmisor->text().trimmed();
  // An empty code means every issuer, so the lists, which belong to a single one, are emptied and
  // disabled. EmisorAnterior may keep its old code, since empty lists force a rebuild later
  // anyway.
  if (codigo.isEmpty()) {
    txNombreEmisor->setText(variante_.fondos ? QStringLiteral("Todas") : QStringLiteral("Todos"));
    listas->Vacie();
    listas->Habilite(false);
    return;
  }
  bool encontrado = false;
  ConVal::ValideEmisor(*txEmisor, *txNombreEmisor, true, encontrado);
  if (!encontrado) {
    listas->Vacie();
    listas->Habilite(false);
    // Forgetting the previous issuer makes the next valid code rebuild the lists, even if it is
    // the same one as before.
    EmisorAnterior.reset();
    return;
  }
  // Leaving the box without changing the code keeps the lists and what was chosen in them. They
  // are rebuilt for the first issuer, for a different one or when they are empty.
  const bool reconstruya = !EmisorAnterior || *EmisorAnterior != codigo || listas->Vacias();
  // Empty after an issuer without emissions; the code once its lists are built.
  EmisorAnterior = LeaEmisiones(*listas, txEmisor, txNombreEmisor, variante_.fondos, reconstruya) ? codigo : QString();
}

bool LibroRegistro::ValideFechaCorte() {
  // Starts as false so that every early return leaves the date invalid; only the end of the method
  // sets it.
  FechaValida = false;
  if (!Funciones_Varias::ValideFecha(txFecha, false, true, false, false)) return false;
  ModUtil::EjecuteSql(QStringLiteral("select convert(char(8),getdate(),112)"));
  if (!Funciones_Varias::HayFila()) {
    plataforma::MsgBox(QStringLiteral("No hay comunicación con el servidor, imposible determinar fecha del sistema"));
    return false;
  }
  const QString hoy = Texto(1).trimmed();
  // The answer is a single value already read, so the rest of the result is dropped before the
  // connection is used again.
  ModUtil::CanceleResultados();
  // Both dates are YYYYMMDD text, whose alphabetical order is the order of the dates: "20240201"
  // comes after "20240131". The server's own day is accepted.
  if (Funciones_Varias::ConviertaFechaSql(txFecha->text()) > hoy) {
    plataforma::MsgBox(QStringLiteral("La fecha de corte no puede ser superior a la fecha del sistema ") +
                       Funciones_Varias::ConviertaFechaPantalla(hoy));
    return false;
  }
  FechaValida = true;
  return true;
}

// Repeats the leave checks before a key acts, so the call is built from checked boxes and from
// lists that belong to the issuer. The date decides the answer.
bool LibroRegistro::AntesDeTecla() {
  ValideFechaCorte();
  SalgaEmisor();
  return FechaValida;
}

// Without an issuer there is nothing to add. A chosen emission comes first and is sent as series
// and instrument; the ISIN counts only when no emission is chosen and a particular one is
// selected.
QString LibroRegistro::Filtro() const {
  if (txEmisor->text().trimmed().isEmpty()) return QString();
  if (const Emision* e = listas->Elegida())
    return QStringLiteral("\r\n,@emision=") + ModUtil::EncierreEnComillas(e->Serie) + QStringLiteral("\r\n,@instrumento=") +
           ModUtil::EncierreEnComillas(e->Instrumento);
  if (!listas->TextoIsin().trimmed().isEmpty() && !listas->TodasLasIsin())
    return QStringLiteral("\r\n,@num_isi = ") + ModUtil::EncierreEnComillas(listas->TextoIsin().trimmed());
  return QString();
}

QString LibroRegistro::Llamada() const {
  const QString tipo = variante_.fondos ? QStringLiteral("\r\n,@tipo_informe='I'") : QStringLiteral("\r\n,@tipo_informe='A'");
  QString sql = QString::fromLatin1(variante_.procedimiento) + QStringLiteral("\r\n @emisor=") +
                Funciones_Varias::ConviertaValorSql(txEmisor->text().trimmed(), true);
  // The variant decides where the report type goes: before the date, or after the filter followed
  // by the currency.
  if (!variante_.monedaAlFinal) sql += tipo;
  sql += QStringLiteral("\r\n,@fecha='") + Funciones_Varias::ConviertaFechaSql(txFecha->text()) + QLatin1Char('\'');
  sql += Filtro();
  if (variante_.monedaAlFinal) {
    sql += tipo;
    // coMoneda is created only for funds, so a variant with monedaAlFinal must also be a fund one.
    if (coMoneda->currentIndex() > 0)
      sql += QStringLiteral("\r\n,@moneda=") + ModUtil::EncierreEnComillas(coMoneda->currentText().left(2));
  }
  return sql;
}

bool LibroRegistro::infObtieneDatosInforme() {
  // Asked before the report's query, because from then on its rows are waiting to be read one by
  // one.
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  ModUtil::EjecuteSql(Llamada());
  // Fetching the first row also makes it current. ImprimaGrupo counts on that and reads its
  // columns without fetching, so no other fetch may come in between.
  return Funciones_Varias::HayFila();
}

void LibroRegistro::infGeneraInforme() {
  if (motor.Destino == QLatin1String("ARCHIVO")) {
    motor.GenereArchivo(QStringLiteral("Destino y nombre del archivo ASCII a generar"),
                        txEmisor->text().trimmed() + QString::fromLatin1(variante_.archivo),
                        variante_.fondos ? QString() : QStringLiteral("1,3-9"), QString());
    return;
  }
  if (!motor.InicioInforme()) return;
  motor.Titulo = QString::fromLatin1(variante_.titulo) + Funciones_Varias::EscribaFechaLarga(txFecha->text(), false);
  const char* const* columnas = variante_.fondos ? libro_registro_cpp::kColumnasFondos : libro_registro_cpp::kColumnasAcciones;
  motor.encabezado(7, QString::fromUtf8(columnas[0]));
  motor.encabezado(8, QString::fromUtf8(columnas[1]));
  while (ImprimaGrupo()) {
  }
  motor.FinInforme();
}

bool LibroRegistro::MismoGrupo(const Grupo& g) {
  // Equal bytes are the same text; other bytes are compared as text.
  const plataforma::Conexion& fila = ModUtil::ConexionCompartida();
  // The bytes are compared first because that decides nearly every row without building text. The
  // second comparison uses clave_, a buffer kept between rows.
  const auto igual = [this](std::string_view columna, const std::string& servidor, const QString& clave) {
    if (columna == servidor) return true;
    Texto(columna, clave_);
    return clave_ == clave;
  };
  // For funds a group is one fund of one issuer, so column 11 must match as well; for shares
  // column 1 is enough.
  return igual(fila.VistaColumna(1), g.claveServidor, g.clave) &&
         (!variante_.fondos || igual(fila.VistaColumna(11), g.fondoServidor, g.fondo));
}

bool LibroRegistro::ImprimaGrupo() {
  const plataforma::Conexion& fila = ModUtil::ConexionCompartida();
  // Reads the group's opening row, where the columns mean something else than in a holder's row: 7
  // is the amount issued and 8, for shares, the amount not dematerialized. The key bytes are
  // copied into strings because they are compared after later rows have been fetched.
  Grupo g{Texto(1),
          Texto(11),
          Texto(10),
          Texto(13),
          Texto(14),
          Columna(7),
          variante_.fondos ? ModUtil::NumeroDecimal() : Columna(8),
          {},
          libro_registro_cpp::Entero(fila.VistaColumna(7)),
          std::string(fila.VistaColumna(1)),
          variante_.fondos ? std::string(fila.VistaColumna(11)) : std::string()};
  g.emitidasCompactas = ModUtil::DecimalCompacto(g.emitidas);
  txNombreEmisor->setText(Texto(5));
  motor.SubTitulo = (variante_.fondos ? QStringLiteral("SOCIEDAD DE FONDOS DE INVERSIÓN: ") : QStringLiteral("EMISOR: ")) +
                    txNombreEmisor->text();
  GuardeBloque(g);
  FijePaginas();
  // Page numbers start again with each group, and so do the holder types collected for its legend.
  motor.ContadorPaginas = 0;
  usados_.clear();
  vistos_.clear();
  motor.EncabezadoGeneral();
  // The block went out with the general heading just printed. Clearing its three lines keeps the
  // group's later pages from repeating it.
  for (std::int16_t i = 1; i <= 3; ++i) motor.encabezado(i, QString());
  Sumas sumas;
  bool hay = false;
  while ((hay = Funciones_Varias::HayFila()) && MismoGrupo(g)) ImprimaTenedor(g, sumas);
  // `hay` now tells whether a row of another group is current. The totals and notes below use only
  // what was kept in `g`, `sumas` and usados_, not that row.
  if (variante_.fondos)
    ImprimaTotalesFondo(g, sumas.Total());
  else
    ImprimaTotalesAcciones(g, sumas.Total());
  ImprimaNotas();
  // The page is advanced only when another group follows, so the report does not end on an empty
  // page.
  if (hay) motor.AvancePagina(true);
  return hay;
}

void LibroRegistro::GuardeBloque(const Grupo& g) {
  using libro_registro_cpp::kAncho;
  const QString regla(kAncho, QLatin1Char('='));
  const QString emitidas = ModUtil::FormateeConMascara(g.emitidas, QStringLiteral("###,###,###,###0")).trimmed();
  QString izquierda, derecha;
  if (variante_.fondos) {
    motor.encabezado(1, regla);
    motor.encabezado(2, Funciones_Varias::ArmeLineaTresPartes(
                            QStringLiteral("|Fondo: ") + g.fondo.trimmed() + QStringLiteral("  Moneda: ") + g.moneda + QLatin1Char(' ') +
                                Funciones_Varias::CapitaliceNombre(g.nombreMoneda),
                            QStringLiteral("Valor nominal: ") +
                                ModUtil::FormateeConMascara(Numero(g.nominal), QStringLiteral("#,###,###.####0")),
                            QStringLiteral("Participaciones emitidas: ") + emitidas + QLatin1Char('|'), kAncho));
    motor.encabezado(3, regla);
    return;
  }
  if (const Emision* e = listas->Elegida()) {
    izquierda = QStringLiteral("| Número de serie: ") + e->Serie.trimmed();
  } else if (!listas->TodasLasIsin()) {
    izquierda = QStringLiteral("| Código de isin:  ") + listas->TextoIsin().trimmed();
  } else {
    const QString capital = QStringLiteral("| Capital Social: ") + emitidas + QStringLiteral(" |");
    // The rules take their length from the text, so the box fits whatever the number of digits.
    const QString rayas(capital.size(), QLatin1Char('='));
    motor.encabezado(1, CERUTINA::Centre(rayas, kAncho));
    motor.encabezado(2, CERUTINA::Centre(capital, kAncho));
    motor.encabezado(3, CERUTINA::Centre(rayas, kAncho));
    return;
  }
  derecha = QStringLiteral("Cantidad de acciones emitidas: ") + emitidas + QStringLiteral(" |");
  motor.encabezado(1, regla);
  motor.encabezado(2, Funciones_Varias::ArmeLineaTresPartes(izquierda, QString(), derecha, kAncho));
  motor.encabezado(3, regla);
}

// 100 x part / total in the format, right-aligned in 7; blank when the total is 0. The quotient
// is rounded as the format rounds, to the format's decimals (3 or 4).
void LibroRegistro::AgreguePorcentaje(LineaFija& linea, const ModUtil::DecimalCompacto& parte,
                                      const ModUtil::DecimalCompacto& total, const ModUtil::MascaraNumerica& mascara,
                                      int decimales) {
  // Multiplying by 100 before dividing leaves a single rounding, at the format's last decimal: 1
  // of 8 is 100 / 8 = 12.5000. A total of 0 gives no quotient.
  const auto cociente = parte.PorPotenciaDeDiez(2).Divida(total, decimales);
  if (cociente)
    linea.Agregue(mascara, *cociente, 7, -1);
  else
    linea.Blancos(7);
}

QString LibroRegistro::Porcentaje(const ModUtil::NumeroDecimal& parte, const ModUtil::NumeroDecimal& total,
                                  const char* mascara) const {
  // The decimals to round to are the characters after the mask's point: 3 for "##0.000", 4 for
  // "##0.0000". The masks passed by the totals all have one.
  const char* punto = std::strchr(mascara, '.');
  const int decimales = static_cast<int>(std::strlen(punto ? punto + 1 : mascara));
  LineaFija linea;
  AgreguePorcentaje(linea, ModUtil::DecimalCompacto(parte), ModUtil::DecimalCompacto(total),
                    ModUtil::MascaraNumerica(QString::fromLatin1(mascara)), decimales);
  return linea.Texto();
}

// Leaves the point and the code in pieza_, which ImprimaTenedor appends to usados_ when the answer
// is false; the call is therefore needed before each append.
bool LibroRegistro::TipoUsado(const QString& tipo) {
  pieza_.resize(1 + tipo.size());
  pieza_[0] = QLatin1Char('.');
  std::copy(tipo.begin(), tipo.end(), pieza_.begin() + 1);
  return std::u16string_view(reinterpret_cast<const char16_t*>(usados_.constData()), static_cast<std::size_t>(usados_.size()))
             .find(std::u16string_view(reinterpret_cast<const char16_t*>(pieza_.constData()), static_cast<std::size_t>(pieza_.size()))) != std::u16string_view::npos;
}

void LibroRegistro::ImprimaTenedor(const Grupo& g, Sumas& t) {
  // Twenty thousand holders and more: the row's columns are read where they are, into room
  // kept from holder to holder, and the line is built in place.
  const plataforma::Conexion& fila = ModUtil::ConexionCompartida();
  Texto(fila.VistaColumna(3), tipo_);
  Texto(fila.VistaColumna(4), numero_);
  const std::string_view nombreServidor = fila.VistaColumna(5);
  LineaFija& linea = linea_;
  linea.Vacie();
  // The name starts at place 31 (3 + 3 + 1 + 23 + 1), the same place where the second line
  // continues it.
  linea.Blancos(3);
  linea.Agregue(tipo_, 3, -1);
  linea.Blancos(1);
  Tipos().IdentificacionConFormato(tipo_, numero_, identificacion_);
  linea.Agregue(QStringView(identificacion_).trimmed(), 23, -1);
  linea.Blancos(1);
  linea.AgregueColumna(nombreServidor, 40, 0);
  const std::optional<std::pair<bool, bool>> enteras = AgregueCifrasEnteras(fila, g, t);
  // The integer way writes nothing before it is sure of all the figures, so when it gives up the
  // decimal way continues on the same line from the same place.
  const auto [anotada, recomprada] = enteras ? *enteras : AgregueCifras(fila, g, t);
  motor.ImprimaLinea(linea.Vista());
  // The name's text is read only when its bytes may run past its 40 places.
  QStringView nombre;
  // In UTF-8 a text never has more characters than bytes, so a name of 40 bytes or fewer surely
  // fits on the first line.
  if (nombreServidor.size() > 40) {
    Texto(nombreServidor, nombre_);
    nombre = QStringView(nombre_).trimmed().left(60);
  }
  const bool ambas = anotada && recomprada;
  if (ambas || nombre.size() > 40) {
    // With both kinds of annotation the first line shows the "A" amount, and the "R" amount goes
    // below it in the same places: 115 blanks, 14 digits and the mark make 131.
    QString segunda = ambas ? Blancos(115) + Cifra(Columna(9), "##,###,###,##0", 14) + QStringLiteral(" R") : Blancos(131);
    const QString resto = nombre.mid(40, 20).toString();
    // Up to 20 more characters of the name go under its first 40, so a name of 50 is split into 40
    // and 10. Replacing exactly 40 places keeps the "R" amount where it is.
    if (!resto.trimmed().isEmpty()) segunda.replace(31, 40, Izq(resto, 40));
    motor.ImprimaLinea(segunda);
  }
  const std::u16string_view tipo(reinterpret_cast<const char16_t*>(tipo_.utf16()), static_cast<std::size_t>(tipo_.size()));
  // vistos_ spares the search in usados_ for types already handled, which is the case for nearly
  // every holder. The piece appended is the one TipoUsado has just built.
  if (std::find(vistos_.begin(), vistos_.end(), tipo) == vistos_.end()) {
    if (!TipoUsado(tipo_)) usados_ += pieza_;
    vistos_.emplace_back(tipo);
  }
}

std::optional<std::pair<bool, bool>> LibroRegistro::AgregueCifrasEnteras(const plataforma::Conexion& fila, const Grupo& g,
                                                                         Sumas& t) {
  using libro_registro_cpp::Entero;
  const std::string_view columnas[] = {fila.VistaColumna(6), fila.VistaColumna(7), fila.VistaColumna(8), fila.VistaColumna(9)};
  const std::optional<std::int64_t> ceb = Entero(columnas[0]), total = Entero(columnas[1]), anotadas = Entero(columnas[2]),
                                    recompra = Entero(columnas[3]);
  std::int64_t cfb = 0;
  // Everything that can fail is tested here, before the line or the sums are touched. One figure
  // that is no plain integer, or a subtraction that overflows, sends the whole row to
  // AgregueCifras.
  if (!ceb || !total || !anotadas || !recompra || !g.emitidasEnteras || __builtin_sub_overflow(*total, *ceb, &cfb))
    return std::nullopt;
  LineaFija& linea = linea_;
  // The figures the server sent go under their masks from its digits; the ones worked out here
  // from theirs.
  if (variante_.fondos) {
    linea.Blancos(17);
    linea.AgregueColumna(libro_registro_cpp::kMascaraCantidad, columnas[1], 14, -1);
  } else {
    linea.Blancos(1);
    linea.AgregueColumna(libro_registro_cpp::kMascaraCantidad, columnas[0], 14, -1);
    linea.Blancos(2);
    // The server sends the total and the C.E.B. part, and the C.F.B. part is their difference:
    // 1,500 less 1,000 leaves 500. It has no digits of its own to copy, so it is formatted from
    // the integer.
    linea.AgregueEntero(libro_registro_cpp::kMascaraCantidad, cfb, 14, -1);
  }
  linea.Blancos(4);
  libro_registro_cpp::AgreguePorcentajeEntero(linea, *total, *g.emitidasEnteras);
  linea.Agregue(QStringView(u"% "));
  // Only one amount fits here, and "A" goes before "R". The pair returned tells the caller when
  // both exist, so that it can print the other one on a second line.
  if (*anotadas != 0) {
    linea.AgregueColumna(libro_registro_cpp::kMascaraAnotada, columnas[2], 14, -1);
    linea.Agregue(QStringView(u" A"));
  } else if (*recompra != 0) {
    linea.AgregueColumna(libro_registro_cpp::kMascaraAnotada, columnas[3], 14, -1);
    linea.Agregue(QStringView(u" R"));
  } else {
    linea.Blancos(14);
  }
  // Both annotations are added whichever of them was printed on this line.
  t.SumeEnteros({*ceb, cfb, *anotadas, *recompra});
  return std::pair{*anotadas != 0, *recompra != 0};
}

// The same line as AgregueCifrasEnteras, place by place, for figures with decimals or too large
// for 64 bits; a change of layout must be made in both. It adds straight to the decimal sums,
// which Total later joins with the integer ones.
std::pair<bool, bool> LibroRegistro::AgregueCifras(const plataforma::Conexion& fila, const Grupo& g, Sumas& t) {
  const ModUtil::DecimalCompacto ceb = ColumnaCompacta(6, fila.VistaColumna(6)), total = ColumnaCompacta(7, fila.VistaColumna(7)),
                                 anotadas = ColumnaCompacta(8, fila.VistaColumna(8)),
                                 recompra = ColumnaCompacta(9, fila.VistaColumna(9));
  const ModUtil::DecimalCompacto cfb = total - ceb;
  LineaFija& linea = linea_;
  if (variante_.fondos) {
    linea.Blancos(17);
    linea.Agregue(libro_registro_cpp::kMascaraCantidad, total, 14, -1);
  } else {
    linea.Blancos(1);
    linea.Agregue(libro_registro_cpp::kMascaraCantidad, ceb, 14, -1);
    linea.Blancos(2);
    linea.Agregue(libro_registro_cpp::kMascaraCantidad, cfb, 14, -1);
  }
  linea.Blancos(4);
  AgreguePorcentaje(linea, total, g.emitidasCompactas, libro_registro_cpp::kMascaraPorcentaje, 4);
  linea.Agregue(QStringView(u"% "));
  if (!anotadas.EsCero()) {
    linea.Agregue(libro_registro_cpp::kMascaraAnotada, anotadas, 14, -1);
    linea.Agregue(QStringView(u" A"));
  } else if (!recompra.EsCero()) {
    linea.Agregue(libro_registro_cpp::kMascaraAnotada, recompra, 14, -1);
    linea.Agregue(QStringView(u" R"));
  } else {
    linea.Blancos(14);
  }
  t.ceb += ceb;
  t.cfb += cfb;
  t.anotadas += anotadas;
  t.recompra += recompra;
  return {!anotadas.EsCero(), !recompra.EsCero()};
}

void LibroRegistro::ImprimaTotalesAcciones(const Grupo& g, const Totales& t) {
  const char* cantidad = "##,###,###,##0";
  const ModUtil::NumeroDecimal desmaterializadas = t.ceb + t.cfb;
  // What is left of the issue once both kinds are taken off. With 1,000 issued, 200 not
  // dematerialized and 700 held, it is 100, and the last line adds the three back to 1,000.
  const ModUtil::NumeroDecimal saldo = g.emitidas - (g.noDesmaterializadas + desmaterializadas);
  // The sum of the holders' percentages, taken whole: 100 x what they hold / the shares issued.
  const QString total = Porcentaje(desmaterializadas, g.emitidas, "##0.000");
  motor.ImprimaLinea(Blancos(72) + QStringLiteral("______________  ______________   _________ ________________"));
  motor.ImprimaLinea(Blancos(72) + Cifra(t.ceb, cantidad, 14) + Blancos(2) + Cifra(t.cfb, cantidad, 14) + Blancos(4) + total +
                     QStringLiteral("% ") + Cifra(t.anotadas, cantidad, 14) + QStringLiteral(" A"));
  motor.ImprimaLinea(Blancos(72) + QString(30, QLatin1Char('_')) + Blancos(13) + Cifra(t.recompra, cantidad, 14) +
                     QStringLiteral(" R"));
  motor.ImprimaLinea(Blancos(31) + Izq(QStringLiteral("ACCIONES DESMATERIALIZADAS"), 57) + Cifra(desmaterializadas, cantidad, 14));
  motor.ImprimaLinea(Blancos(31) + Izq(QStringLiteral("ACCIONES NO DESMATERIALIZADAS"), 57) +
                     Cifra(g.noDesmaterializadas, cantidad, 14) + Blancos(4) +
                     Porcentaje(g.noDesmaterializadas, g.emitidas, "##0.0000") + QStringLiteral("% "));
  motor.ImprimaLinea(Blancos(31) + Izq(QStringLiteral("SALDO"), 57) + Cifra(saldo, cantidad, 14));
  motor.ImprimaLinea(Blancos(72) + QStringLiteral("                ______________"));
  motor.ImprimaLinea(Blancos(31) + Izq(QStringLiteral("TOTAL DE ACCIONES"), 57) +
                     Cifra(saldo + g.noDesmaterializadas + desmaterializadas, cantidad, 14));
  motor.ImprimaLinea(Blancos(72) + QString(59, QLatin1Char('=')));
}

// The totals come by value because the available units are added to them below, for printing only.
void LibroRegistro::ImprimaTotalesFondo(const Grupo& g, Totales t) {
  const char* cantidad = "##,###,###,##0";
  const ModUtil::NumeroDecimal resto = (g.emitidas - t.ceb - t.cfb).Redondeado(0);
  // In the detailed form, units issued but held by nobody get their own line and then count in the
  // total: with 1,000 issued and 900 held, 100 are shown as 10.0000% and the total reaches
  // 100.000%. The other form would show 900 and 90.000%.
  if (variante_.detallado && resto > ModUtil::NumeroDecimal()) {
    motor.ImprimaLinea(Blancos(31) + Izq(QStringLiteral("PARTICIPACIONES DISPONIBLES"), 57) + Cifra(resto, cantidad, 14) +
                       Blancos(4) + Porcentaje(resto, g.emitidas, "##0.0000") + QStringLiteral("% "));
    t.cfb += resto;
  }
  const QString total = Porcentaje(t.ceb + t.cfb, g.emitidas, "##0.000");
  motor.ImprimaLinea(Blancos(72) + QStringLiteral("                --------------   --------- ----------------"));
  motor.ImprimaLinea(Blancos(88) + Cifra(t.ceb + t.cfb, cantidad, 14) + Blancos(4) + total + QStringLiteral("% ") +
                     Cifra(t.anotadas, cantidad, 14) + QStringLiteral(" A"));
  motor.ImprimaLinea(Blancos(115) + Cifra(t.recompra, cantidad, 14) + QStringLiteral(" R"));
  motor.ImprimaLinea(Blancos(72) + QStringLiteral("                ==============   ========= ================"));
}

// Must follow the group's holders, because the legend lists the types that ImprimaTenedor
// collected in usados_.
void LibroRegistro::ImprimaNotas() {
  const bool fondos = variante_.fondos;
  const QString titulos = fondos ? QStringLiteral("las participaciones") : QStringLiteral("las acciones");
  motor.ImprimaLinea(QString());
  motor.ImprimaLinea(QStringLiteral("- Notas:"));
  motor.ImprimaLinea(QStringLiteral("-   C.E.B.: Indica que ") + titulos +
                     QStringLiteral(" fueron compradas mediante negociación en la Kastelia."));
  motor.ImprimaLinea(QStringLiteral("-   C.F.B.: Indica que ") + titulos +
                     QStringLiteral(" NO fueron compradas mediante negociación en la Kastelia."));
  if (fondos) {
    motor.ImprimaMemo(QStringLiteral("-   Las anotaciones marcadas con una 'R' representan participaciones entregadas en garantía al "
                                     "Tramontel de Recompras de la Kastelia, las marcadas con una 'A' representan otros tipos "
                                     "de anotaciones."));
    motor.ImprimaMemo(Leyenda(QStringLiteral("-   TIN (Tipo de inversionista): "), usados_, Tipos()));
    return;
  }
  if (variante_.detallado) {
    motor.ImprimaLinea(QStringLiteral("-   Las anotaciones marcadas con una 'R' representan acciones entregadas en garantía al "
                                      "Tramontel de Recompras de la"));
    motor.ImprimaLinea(QStringLiteral("    Kastelia, las marcadas con una 'A' representan otros tipos de anotaciones."));
  } else {
    motor.ImprimaLinea(QStringLiteral("-   Las anotaciones marcadas con una 'A' representan otros tipos de anotaciones."));
  }
  // The loop below relies on CorteLinea taking each printed piece off the front of `leyenda`, and
  // ends when nothing is left. Lines are cut at 130, within the report's 131 places.
  QString leyenda = Leyenda(QStringLiteral("-   TAC (Tipo de accionista): "), usados_, Tipos());
  while (!leyenda.isEmpty()) motor.ImprimaLinea(Funciones_Varias::CorteLinea(leyenda, 130));
}
