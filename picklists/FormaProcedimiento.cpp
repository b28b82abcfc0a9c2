#include "picklists/FormaProcedimiento.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"

FormaProcedimiento::FormaProcedimiento(const char* nombre, const char* titulo, const char* nombreCuadricula,
                                       const std::vector<BotonProcedimiento>& botones,
                                       const std::vector<ColumnaProcedimiento>& columnas, QWidget* padre)
    : QDialog(padre) {
  setObjectName(QString::fromLatin1(nombre));
  setWindowTitle(QString::fromUtf8(titulo));

  Toolbar1 = new plataforma::BarraHerramientas(this);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  bool escoge = false;
  for (const BotonProcedimiento& b : botones) {
    Toolbar1->AgregueBoton(QString::fromLatin1(b.clave), QString::fromUtf8(b.ayuda));
    escoge = escoge || QLatin1String(b.clave) == QLatin1String("escoger");
  }
  connect(Toolbar1, &plataforma::BarraHerramientas::BotonPulsado, this,
          [this](const QString& clave) { ProceseOpcion(clave.toLower()); });

  cuadricula = new plataforma::Cuadricula(this);
  cuadricula->setObjectName(QString::fromLatin1(nombreCuadricula));
  cuadricula->FijeColumnas(static_cast<int>(columnas.size()));
  for (std::size_t i = 0; i < columnas.size(); ++i) {
    const int c = static_cast<int>(i);
    cuadricula->FijeTituloColumna(c, QString::fromUtf8(columnas[i].titulo));
    if (columnas[i].formato) cuadricula->FijeFormatoColumna(c, ModUtil::Formato(QString::fromLatin1(columnas[i].formato)));
  }
  if (escoge)
    connect(cuadricula, &plataforma::Cuadricula::DobleClicEn, this, [this](plataforma::ZonaCuadricula zona, int, int) {
      if (zona == plataforma::kZonaCelda) ProceseOpcion(QStringLiteral("escoger"));
    });

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Toolbar1);
  encabezado_ = new QHBoxLayout;
  columna->addLayout(encabezado_);
  columna->addWidget(cuadricula, 1);
}

void FormaProcedimiento::setVisible(bool visible) {
  if (visible && !cargada_) {
    cargada_ = true;
    Cargue();
  }
  QDialog::setVisible(visible);
}

int FormaProcedimiento::AgregueFilas(const QString& sql, const Conversion& conversion) {
  ModUtil::EjecuteSql(sql);
  const int columnas = cuadricula->CantidadColumnas();
  int filas = 0;
  while (Funciones_Varias::HayFila()) {
    QStringList valores;
    for (int c = 1; c <= columnas; ++c) {
      const QString valor = Funciones_Varias::DevuelvaColumna(c);
      valores << (conversion ? conversion(c, valor) : valor);
    }
    cuadricula->AgregueFila(valores);
    ++filas;
  }
  if (filas > 0 && cuadricula->FilaActual() < 0) cuadricula->FijeFilaActual(0, 0);
  return filas;
}

int FormaProcedimiento::FilaActual() const { return cuadricula->FilaActual(); }

QString FormaProcedimiento::Columna(int fila, int columna) const { return cuadricula->Texto(fila, columna - 1); }

double FormaProcedimiento::ValorNumerico(const QString& texto) {
  static const QRegularExpression kNumero(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
  const QRegularExpressionMatch m = kNumero.match(texto);
  return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0;
}

QString FormaProcedimiento::NoSi(const QString& valor) {
  return ValorNumerico(valor) == 0 ? QStringLiteral("No") : QStringLiteral("Si");
}
