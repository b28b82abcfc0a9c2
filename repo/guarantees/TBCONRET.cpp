/*
 * Shows retention rows between two settlement dates in a grid and writes that grid to a text file.
 * Leaving either date box, or pressing "Reiniciar", goes to LleneRetenciones, which empties the
 * grid, checks the range, sends the statement and adds the rows one at a time. "Archivar" sends no
 * query: it writes what the grid holds at that moment. kColumnas ties the parts together, since
 * its order fixes the titles, the grid formats, the file patterns and the order in which
 * AgregueFilaLeida must build a row.
 */
#include "repo/guarantees/TBCONRET.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "foundation/ArchivoInforme.h"
#include "foundation/CERUTINA.h"
#include "foundation/CETBAR.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "repo/guarantees/RestriccionLlamador.h"

namespace tbconret_cpp {

// The text of an untouched box, which has to agree with the mask ##/##/#### set in the
// constructor. If the mask changes and this does not, an empty box would be taken for a date.
const QString kVacia = QStringLiteral("__/__/____");
const QColor kFilaActual(0x80, 0x80, 0x80);

struct Columna {
  const char* titulo;
  const char* formato;  // of the grid
  const char* patron;   // of the file; null: the text trimmed
};
// One entry for each grid cell, not for each result column: the statement returns thirteen columns
// and the grid has twelve, because post and branch share the first cell.
const Columna kColumnas[] = {{"Puesto", nullptr, nullptr},
                             {"Sistema", nullptr, nullptr},
                             {"Operación", nullptr, nullptr},
                             {"Fec. Liq.", nullptr, nullptr},
                             {"Fec. Ope.", nullptr, nullptr},
                             {"Plazo", nullptr, "#0"},
                             {"Valor Transado", "#,##0.00", "###0.00"},
                             {"Tasa", "#,##0.00", "##0.00"},
                             {"Imp. Bruto", "#,##0.00", "###0.00"},
                             {"Presente Imp. Bruto", "#,##0.00", "###0.00"},
                             {"Nota Débito", nullptr, nullptr},
                             {"Tipo Op.", nullptr, nullptr}};

// 'Tipo' is P for a loan, R for a repo and O for neither or both: the character of 'OPRO' at 1 plus
// the loan's count plus twice the repo's, a position always within the text.
const char* const kSelect =
    "select r.nemo_pue, r.nemo_suc, r.nemo_sis, r.num_ope, convert(char(10),r.fec_liq,103), "
    "convert(char(10),r.fec_ope,103), r.dias_reco, r.val_tran, r.rend_reco, r.imp_bru, r.pre_imp_bru, r.num_nota, "
    "substring('OPRO', 1 + (select count(distinct p.num_ope) from estandar..MEPREOPE p where p.num_ope = r.num_ope) "
    "+ 2 * (select count(distinct q.num_ope) from estandar..MEREPOPE q where q.num_ope = r.num_ope), 1) as "
    "'Tipo' from ";

// Characters 7-10, 4-5 and 1-2 of the box: the typed digits as they stand.
QString Amd(const QString& texto) { return texto.mid(6, 4) + texto.mid(3, 2) + texto.left(2); }

// A cell that does not read as a number goes out trimmed, so an empty amount stays empty and does
// not become 0.00. The file patterns have no thousands separator, unlike the grid formats.
QString Campo(const QString& celda, const char* patron) {
  if (!patron) return celda.trimmed();
  const auto n = ModUtil::LeaNumero(celda);
  return n ? ModUtil::FormateeConMascara(*n, QString::fromLatin1(patron)).trimmed() : celda.trimmed();
}

// Only runs of two or more blanks mark a place for a box; the single blanks inside the phrase stay
// in the label.
const char* const kTitulo = "Retenciones para el plazo del             al           ";

// The caption's words split at its runs of blanks, each run taken by the next box.
QHBoxLayout* LineaTitulo(QWidget* marco, std::initializer_list<QWidget*> cajas) {
  auto* linea = new QHBoxLayout;
  // The caption splits into "Retenciones para el plazo del", "al" and an empty last piece from its
  // closing blanks. The first two each get a label and a box; the third gets neither, as the boxes
  // are used up by then.
  const QStringList palabras = QString::fromUtf8(kTitulo).split(QRegularExpression(QStringLiteral(" {2,}")));
  auto caja = cajas.begin();
  for (const QString& texto : palabras) {
    if (!texto.trimmed().isEmpty()) {
      auto* rotulo = new QLabel(texto.trimmed(), marco);
      rotulo->setObjectName(QStringLiteral("lblTitulo"));
      if (caja != cajas.end()) rotulo->setBuddy(*caja);
      linea->addWidget(rotulo);
    }
    if (caja != cajas.end()) linea->addWidget(*caja++);
  }
  linea->addStretch(1);
  return linea;
}

}  // namespace tbconret_cpp

TBCONRET::TBCONRET(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("TBCONRET"));
  setWindowTitle(QStringLiteral("Consulta de la retención del 8 % sobre las operaciones de recompra"));
  Tbar2 = CreeBarra(this, "Tbar2", {{"Reiniciar", "Reiniciar"}, {"Archivar", "Archivar"}, {"Salir", "Salir"}});
  CETBAR::AplaneBarra(Tbar2);
  // "Archivar" with an empty grid does nothing, without a message.
  connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& clave) {
    if (clave == QLatin1String("Reiniciar")) LleneRetenciones();
    else if (clave == QLatin1String("Archivar") && tabla2->CantidadFilas() > 0) ArchiveRetenciones();
    else if (clave == QLatin1String("Salir")) close();
  });
  // The frame's caption line carries the two date boxes in its two gaps: its words, each box
  // where its gap is.
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* marco = new QVBoxLayout(Frame1);
  // The loop runs over the addresses of the members, so each new box is stored in its own field
  // before anything else uses it.
  for (plataforma::CajaMascara** c : {&mskfec_vec, &mskfec_vec2}) {
    *c = new plataforma::CajaMascara(Frame1);
    (*c)->FijeMascara(QStringLiteral("##/##/####"));
    // The handlers below run long after the loop has ended, so they capture the box pointer by
    // value.
    plataforma::CajaMascara* caja = *c;
    plataforma::InstaleEntrada(caja, [caja] { ModUtil::Sel(caja); });
    plataforma::InstaleFiltroTeclas(caja, [caja](int& t) { Funciones_Varias::AvanceConEnter(caja, t); });
    plataforma::InstaleSalida(caja, [this, caja] { SalgaFecha(caja); });
  }
  mskfec_vec->setObjectName(QStringLiteral("mskfec_vec"));
  mskfec_vec2->setObjectName(QStringLiteral("mskfec_vec2"));
  marco->addLayout(tbconret_cpp::LineaTitulo(Frame1, {mskfec_vec, mskfec_vec2}));
  tabla2 = new plataforma::Cuadricula(Frame1);
  tabla2->setObjectName(QStringLiteral("tabla2"));
  tabla2->FijeColumnas(static_cast<int>(std::size(tbconret_cpp::kColumnas)));
  for (int i = 0; i < static_cast<int>(std::size(tbconret_cpp::kColumnas)); ++i) {
    const auto& c = tbconret_cpp::kColumnas[i];
    tabla2->FijeTituloColumna(i, QString::fromUtf8(c.titulo));
    if (c.formato) tabla2->FijeFormatoColumna(i, ModUtil::Formato(QString::fromLatin1(c.formato)));
  }
  connect(tabla2, &plataforma::Cuadricula::CambioDeFila, this, &TBCONRET::CambieFila);
  marco->addWidget(tabla2, 1);
  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Tbar2);
  columna->addWidget(Frame1, 1);
  // Comes last because it uses the grid and both boxes. With the dates still empty it clears the
  // grid and returns without a query.
  LleneRetenciones();
}

// Runs at each exit from either box, whether or not its text changed, so passing through a box
// with both dates filled sends the query again. An empty box is no error, as the user may not have
// reached it yet.
void TBCONRET::SalgaFecha(plataforma::CajaMascara* caja) {
  if (caja->Texto() != tbconret_cpp::kVacia &&
      !QDate::fromString(caja->Texto(), QStringLiteral("dd/MM/yyyy")).isValid())
    plataforma::MsgBox(QStringLiteral("Fecha Inválida !"));
  LleneRetenciones();
}

// The same range and caller restriction go to the current and the historic table, so a change to
// either covers both. Days are compared as YYYYMMDD text, which drops the time and includes both
// end dates in full. "union all" keeps equal rows, where a plain "union" would merge them.
QString TBCONRET::Sentencia(const QString& desde, const QString& hasta) {
  const QString rango = QStringLiteral(" r where convert(char(8),r.fec_liq,112) >= '") + desde +
                        QStringLiteral("' and convert(char(8),r.fec_liq,112) <= '") + hasta + QLatin1Char('\'') +
                        RestriccionLlamador::Condicion(QStringLiteral(" and r.nemo_pue = "), QStringLiteral(" and r.nemo_suc = "));
  return QLatin1String(tbconret_cpp::kSelect) + QStringLiteral("liquid..LIRETREC") + rango + QStringLiteral(" union all ") +
         QLatin1String(tbconret_cpp::kSelect) + QStringLiteral("liquid..LIRETREC_HIS") + rango;
}

// The letter comes from kSelect: an operation found only among the loans gives position 1 + 1 = 2,
// 'P'; only among the repos 1 + 2 = 3, 'R'; in both 1 + 1 + 2 = 4, 'O' again. An 'O' is a
// "Recompra" only under system MS; any other pair is "Otro".
QString TBCONRET::TipoOperacion(const QString& tipo, const QString& sistema) {
  const QString t = tipo.trimmed();
  if (t == QLatin1String("R")) return QStringLiteral("Reporto");
  if (t == QLatin1String("P")) return QStringLiteral("Préstamo");
  if (t == QLatin1String("O") && sistema.trimmed() == QLatin1String("MS")) return QStringLiteral("Recompra");
  return QStringLiteral("Otro");
}

void TBCONRET::LleneRetenciones() {
  // Cleared before the checks, so a missing date or a refused range leaves no rows of an earlier
  // query to be read or filed as if they belonged to the new dates.
  tabla2->Limpie();
  if (mskfec_vec->Texto() == tbconret_cpp::kVacia || mskfec_vec2->Texto() == tbconret_cpp::kVacia) return;
  const QString desde = tbconret_cpp::Amd(mskfec_vec->Texto()), hasta = tbconret_cpp::Amd(mskfec_vec2->Texto());
  // With the year first, number order is date order: 05/01/2027 becomes 20270105, above 20261231.
  // Equal dates pass and ask for a single day.
  if (hasta.toLongLong() < desde.toLongLong()) {
    plataforma::MsgBox(QStringLiteral("Rango Incorrecto!"));
    return;
  }
  ModUtil::EjecuteSql(Sentencia(desde, hasta));
  while (Funciones_Varias::HayFila()) AgregueFilaLeida();
  if (tabla2->CantidadFilas() > 0) tabla2->FijeFilaActual(0, 0);
}

// Post and branch each filled to five; longer codes are shown whole.
void TBCONRET::AgregueFilaLeida() {
  using Funciones_Varias::DevuelvaColumna;
  // Result columns 1 and 2 share one cell: "QVD" and "NORTE" give "QVD  -NORTE".
  QStringList fila{DevuelvaColumna(1).trimmed().leftJustified(5) + QLatin1Char('-') +
                   DevuelvaColumna(2).trimmed().leftJustified(5)};
  for (int c = 3; c <= 12; ++c) fila << DevuelvaColumna(c).trimmed();
  // Column 3, the system, is used twice: as a cell of its own and to tell a repurchase from other
  // operations marked 'O'.
  fila << TipoOperacion(DevuelvaColumna(13), DevuelvaColumna(3));
  tabla2->AgregueFila(fila);
}

// With no earlier row nothing is painted, not even the new one. Otherwise the row left loses its
// colour first, so the grey moves from one row to the next.
void TBCONRET::CambieFila(int anterior, int nueva) {
  if (anterior < 0) return;
  tabla2->FijeColorFila(anterior, QColor(), QColor());
  if (nueva >= 0) tabla2->FijeColorFila(nueva, tbconret_cpp::kFilaActual, QColor());
}

void TBCONRET::ArchiveRetenciones() {
  const QString ruta = CERUTINA::EscojaArchivoInforme(QStringLiteral("Destino y nombre del archivo"),
                                                      CERUTINA::CarpetaInformes(), QStringLiteral("RETENCION.TXT"));
  if (ruta.isEmpty()) {
    plataforma::MsgBox(QStringLiteral("Ha ocurrido un error generando el archivo."), plataforma::vbQuestion);
    return;
  }
  try {
    ArchivoInforme archivo(ruta);
    for (int f = 0; f < tabla2->CantidadFilas(); ++f) {
      QStringList campos;
      // The column count was set from kColumnas, so c stays within that table. Columns added to
      // the grid by another way would read past its end.
      for (int c = 0; c < tabla2->CantidadColumnas(); ++c)
        campos << tbconret_cpp::Campo(tabla2->Texto(f, c), tbconret_cpp::kColumnas[c].patron);
      archivo.Escriba(LineaComas::Linea(campos));
    }
    // Reached only if no line threw. An ErrorInforme on the way skips it and goes to the message
    // below.
    archivo.Confirme();
  } catch (const ErrorInforme& error) {
    CorridaClasica::MuestreError(PalabrasError::EscrituraArchivo(error, ruta));
  }
}
