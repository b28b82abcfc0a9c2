#include "intl/instructions/CIINSTRU.h"

#include <QColor>
#include <QVBoxLayout>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Transacciones.h"
#include "foundation/NumeroDecimal.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

QStringList gInstruccionImportada;
bool gImportadaAceptada = false;

namespace ciinstru_cpp {

const char* const kTitulos[] = {"TIPO", "CUENTA", "CONTRAPARTE", "CIERRE", "NEGOCIACION", "ISIN", "NOMINAL", "NEGOCIADO"};
const QColor kMarca(128, 128, 128);  // 8421504

// A date DD/MM/YYYY compared as the server keeps it; an empty one is a null.
QString CondicionFecha(const QString& columna, const QString& fecha) {
  QString f = fecha.trimmed();
  if (f.isEmpty() || !Funciones_Varias::NormaliceFecha(f, false)) return columna + QStringLiteral(" is null");
  return columna + QStringLiteral(" = '") + Funciones_Varias::ConviertaFechaSql(f) + QLatin1Char('\'');
}

// An amount as a literal; a text that is no number never reaches the statement.
QString Numero(const QString& texto) {
  const auto n = ModUtil::LeaNumero(texto.trimmed());
  return n ? n->Texto() : QStringLiteral("null");
}

}  // namespace ciinstru_cpp

CIINSTRU::CIINSTRU(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIINSTRU"));
  setWindowTitle(QStringLiteral("Instrucciones importadas de Clearstream"));
  auto* columna = new QVBoxLayout(this);
  Toolbar1 = new plataforma::BarraHerramientas(this);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Toolbar1->AgregueBoton(QStringLiteral("aceptar"), QStringLiteral("Aceptar"));
  Toolbar1->AgregueBoton(QStringLiteral("eliminar"), QStringLiteral("Eliminar"));
  Toolbar1->AgregueBoton(QStringLiteral("salir"), QStringLiteral("Salir"));
  columna->addWidget(Toolbar1);
  tabla = new plataforma::Cuadricula(this);
  tabla->setObjectName(QStringLiteral("tabla"));
  tabla->FijeColumnas(8);
  for (int c = 0; c < 8; ++c) tabla->FijeTituloColumna(c, QString::fromLatin1(ciinstru_cpp::kTitulos[c]));
  for (int c : {6, 7}) tabla->FijeFormatoColumna(c, ModUtil::Formato(QStringLiteral("###,###,##0.00###")));
  tabla->MuestreTodasLasColumnas();
  columna->addWidget(tabla, 1);
  connect(tabla, &plataforma::Cuadricula::CambioDeFila, this, [this](int, int nueva) {
    if (marcada_ >= 0 && marcada_ < tabla->CantidadFilas()) tabla->FijeColorFila(marcada_, QColor(), QColor());
    marcada_ = nueva;
    if (nueva >= 0) tabla->FijeColorFila(nueva, ciinstru_cpp::kMarca, QColor());
  });
  connect(tabla, &plataforma::Cuadricula::DobleClic, this, [this](int) { AcepteFila(); });
  connect(Toolbar1, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& clave) {
    const QString k = clave.toLower();
    if (k == QLatin1String("aceptar")) AcepteFila();
    if (k == QLatin1String("eliminar")) Elimine();
    if (k == QLatin1String("salir")) reject();
  });
  gImportadaAceptada = false;
}

QString CIINSTRU::Restriccion() {
  const QString empresa = ModUtil::DevuelvaParametro("t").trimmed();
  if (empresa == QLatin1String("KTL")) return {};
  return QStringLiteral("where CUENTA in (select num_cuenta from INT_CUENTA_CUSTODIO where depositante = ") +
         ModUtil::EncierreEnComillas(empresa) + QLatin1Char(')');
}

bool CIINSTRU::LleneImportadas() {
  tabla->Limpie();
  marcada_ = -1;
  ModUtil::EjecuteSql(
      QStringLiteral("select TIPO, CUENTA, CONTRAPARTE, CONVERT(CHAR(10),FECHA_CIERRE,103), "
                     "CONVERT(CHAR(10),FECHA_NEGOCIACION,103), ISIN, NOMINAL=convert(numeric(28,5),NOMINAL), "
                     "NEGOCIADO=convert(numeric(28,5),NEGOCIADO) from INT_INST_CLEARSTREAM ") +
      Restriccion());
  while (Funciones_Varias::HayFila()) {
    QStringList fila;
    for (int c = 1; c <= 8; ++c) fila << Funciones_Varias::DevuelvaColumna(c);
    tabla->AgregueFila(fila);
  }
  if (tabla->CantidadFilas() == 0) {
    reject();
    return false;
  }
  tabla->FijeFilaActual(0, 0);
  marcada_ = 0;
  tabla->FijeColorFila(0, ciinstru_cpp::kMarca, QColor());
  return true;
}

void CIINSTRU::AcepteFila() {
  const int fila = tabla->FilaActual();
  if (fila < 0) return;
  gImportadaAceptada = true;
  gInstruccionImportada.clear();
  for (int c = 0; c < 8; ++c) gInstruccionImportada << tabla->Texto(fila, c).trimmed();
  accept();
}

void CIINSTRU::Elimine() {
  const int fila = tabla->FilaActual();
  if (fila < 0) return;
  if (plataforma::MsgBox(QStringLiteral("Eliminará esta instrucción importada de Clearstrem"), plataforma::vbOKCancel) !=
      plataforma::vbOK)
    return;
  QStringList linea;
  for (int c = 0; c < 8; ++c) linea << tabla->Texto(fila, c).trimmed();
  BorreImportada(linea);
  LleneImportadas();
}

bool CIINSTRU::BorreImportada(const QStringList& linea) {
  const QString sentencia =
      QStringLiteral("delete INT_INST_CLEARSTREAM where TIPO = ") + ModUtil::EncierreEnComillas(linea.value(0)) +
      QStringLiteral(" and CUENTA = ") + ModUtil::EncierreEnComillas(linea.value(1)) +
      QStringLiteral(" and CONTRAPARTE = ") + ModUtil::EncierreEnComillas(linea.value(2)) + QStringLiteral(" and ") +
      ciinstru_cpp::CondicionFecha(QStringLiteral("FECHA_CIERRE"), linea.value(3)) + QStringLiteral(" and ") +
      ciinstru_cpp::CondicionFecha(QStringLiteral("FECHA_NEGOCIACION"), linea.value(4)) + QStringLiteral(" and ISIN = ") +
      ModUtil::EncierreEnComillas(linea.value(5)) + QStringLiteral(" and NOMINAL = ") + ciinstru_cpp::Numero(linea.value(6)) +
      QStringLiteral(" and NEGOCIADO = ") + ciinstru_cpp::Numero(linea.value(7));
  // Two equal lines are two instructions to make: only one goes.
  ModUtil::EjecuteSql(QStringLiteral("set rowcount 1"));
  const bool bien = ModUtil::EjecuteSqlVerificado(sentencia);
  ModUtil::EjecuteSql(QStringLiteral("set rowcount 0"));
  return bien;
}
