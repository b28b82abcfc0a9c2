// The search of a maintenance screen: query-by-example conditions, the statement (single
// query or union of parts) and the criterion worded for people.
#include <QWidget>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Busqueda.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/claPantalla.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace cla_pantalla_busqueda_cpp {

using Funciones_Varias::UnaCondiciones;

const QString kSaltoLinea = QStringLiteral("\r\n");

bool TomaParte(const claCampo& c) {
  return c.Objeto && !c.Campo.isEmpty() && c.Tipo() != QLatin1String("TS") &&
         Funciones_Varias::TieneValorCampo(c);
}

}  // namespace cla_pantalla_busqueda_cpp

void claPantalla::DescribaCriterio(const claCampo& campo, const QString& valor, QString& criterio,
                                   const QString& separador) {
  using Funciones_Varias::FormaCondicion;
  const auto mostrado = [&campo](const QString& v) {
    return Funciones_Varias::LiteralSegunTipo(v, campo.Tipo(), true);
  };
  const Funciones_Varias::LecturaCondicion l = Funciones_Varias::LeaCondicion(valor);
  QString palabras;
  switch (l.forma) {
    case FormaCondicion::Patron:
      palabras = QStringLiteral(" PARECIDO A ") + mostrado(l.valor);
      break;
    case FormaCondicion::Entre:
      palabras = QStringLiteral(" ENTRE ") + mostrado(l.valor) + QStringLiteral(" Y ") +
                 mostrado(l.valor2);
      break;
    case FormaCondicion::Mayor:
      palabras = QStringLiteral(" MAYOR QUE ") + mostrado(l.valor);
      break;
    case FormaCondicion::Menor:
      palabras = QStringLiteral(" MENOR QUE ") + mostrado(l.valor);
      break;
    case FormaCondicion::Igual:
      palabras = QStringLiteral(" IGUAL A ") + mostrado(l.valor);
      break;
  }
  if (!criterio.isEmpty()) criterio += separador;
  criterio += campo.descripcion + palabras;
}

// The user's conditions over the fields (of one part, when a name is given). False with the
// message shown when a typed value is not acceptable.
bool claPantalla::ArmeCondiciones(const QString& nombreParte, QString& condiciones,
                                  QString& criterio) {
  const bool porPartes = !nombreParte.isNull();
  const QString separador = porPartes ? QStringLiteral(" Y ") : QStringLiteral(", ");
  for (const auto& c : Campo) {
    if (!cla_pantalla_busqueda_cpp::TomaParte(*c)) continue;
    std::vector<QString> columnas;
    if (!porPartes) {
      columnas.push_back(c->Campo);
    } else {
      for (const claCampoParte& p : c->Parte)
        if (p.NOMBRE.compare(nombreParte, Qt::CaseInsensitive) == 0) columnas.push_back(p.Campo);
    }
    const QString valor = Funciones_Varias::DevuelvaValorCampo(*c);
    for (const QString& columna : columnas) {
      QString mensaje;
      QString condicion =
          Funciones_Varias::ArmeCondicion(valor, c->Tipo(), c->descripcion, mensaje, UseComodin);
      if (!mensaje.isEmpty()) {
        plataforma::MsgBox(mensaje);
        return false;
      }
      if (IgnorarTipoLetra) condicion = condicion.toLower();
      condiciones = cla_pantalla_busqueda_cpp::UnaCondiciones(
          condiciones, Funciones_Varias::ArmeColumna(porPartes ? QString() : c->letra, columna,
                                                     condicion, c->Tipo(), IgnorarTipoLetra));
      DescribaCriterio(*c, valor, criterio, separador);
    }
  }
  return true;
}

QString claPantalla::ArmeConsultaPartes(QString& criterio, bool& error) {
  QString sentencia;
  for (const auto& parte : PartesSQL) {
    QString condiciones;
    if (!ArmeCondiciones(parte->SQLNombre.isNull() ? QStringLiteral("") : parte->SQLNombre,
                         condiciones, criterio)) {
      error = true;
      return {};
    }
    parte->SQLCondicion =
        cla_pantalla_busqueda_cpp::UnaCondiciones(cla_pantalla_busqueda_cpp::UnaCondiciones(parte->SQLCondicionFija, condiciones), parte->SQLJoin);
    QString consulta = QStringLiteral("select ") + parte->SQLColumnas + cla_pantalla_busqueda_cpp::kSaltoLinea +
                       QStringLiteral(" from ") + parte->SQLTablas;
    if (!parte->SQLCondicion.isEmpty())
      consulta += cla_pantalla_busqueda_cpp::kSaltoLinea + QStringLiteral(" where ") + parte->SQLCondicion;
    if (!parte->SQLAgrupado.isEmpty())
      consulta += cla_pantalla_busqueda_cpp::kSaltoLinea + QStringLiteral(" group by ") + parte->SQLAgrupado;
    parte->SQLConsulta = consulta;
    if (sentencia.isEmpty())
      sentencia = consulta;
    else
      sentencia += cla_pantalla_busqueda_cpp::kSaltoLinea + QStringLiteral(" union ") +
                   (parte->todos ? QStringLiteral("all ") : QString()) + QLatin1Char('(') +
                   cla_pantalla_busqueda_cpp::kSaltoLinea + consulta + QLatin1Char(')');
  }
  return sentencia;
}

void claPantalla::EjecuteBusqueda(bool& Avise) {
  Sql_criterio.clear();
  QString criterio, sentencia;
  bool error = false;
  if (TipoConsulta == 1) {
    sentencia = ArmeConsultaPartes(criterio, error);
  } else {
    QString condiciones;
    error = !ArmeCondiciones(QString(), condiciones, criterio);
    Sql_condicion = cla_pantalla_busqueda_cpp::UnaCondiciones(Sql_condicion_fija, condiciones);
    sentencia =
        QStringLiteral("select ") + Sql_consulta_original + QStringLiteral(" from ") + Sql_fuente;
    if (!Sql_condicion.isEmpty()) sentencia += QStringLiteral(" where ") + Sql_condicion;
  }
  if (error) {
    UltimaAccionExitosa = false;
    EnfoquePrimerCampo();
    return;
  }
  if (!Sql_agrupa.isEmpty()) sentencia += cla_pantalla_busqueda_cpp::kSaltoLinea + QStringLiteral(" group by ") + Sql_agrupa;
  if (!Sql_orden.isEmpty()) sentencia += cla_pantalla_busqueda_cpp::kSaltoLinea + QStringLiteral("order by ") + Sql_orden;
  Sql_consulta_actual = sentencia;
  if (!criterio.isEmpty()) Sql_criterio = criterio + QLatin1Char('.');

  if (RefresqueCuadricula(sentencia)) {
    Sql_ultima = sentencia;
    Funciones_Varias::CambieAyudaBoton(BarraMenu, QStringLiteral("buscar"),
                                       QStringLiteral("Definir una búsqueda"));
    CambieModo(QStringLiteral("X"));
    UltimaAccionExitosa = true;
    return;
  }
  if (Avise)
    plataforma::MsgBox(QStringLiteral("No hay registros que cumplan el criterio de búsqueda"),
                       plataforma::vbOKOnly, Titulo());
  UltimaAccionExitosa = false;
  EnfoquePrimerCampo();
}
