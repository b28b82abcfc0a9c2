// The holder import of the register screen on the demo server: a file of 2,000 new holders of
// an issuer's operator, each line put into the screen and saved through its own key, against the
// statements the screen sends for a line, sent through ModUtil::EjecuteSql without the screen;
// the two take turns at going first, each on holders of its own.
// Target: the import at most 3 times the plain statements (counter "relacion").
#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <stdexcept>

#include "bench/ComparacionPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Cuadricula.h"
#include "registry/CIMAACCI.h"

namespace accionistas_bench_cpp {

constexpr int kLineas = 2000;

// Nine digits: the run's series, then the line.
QString Documento(int serie, int i) { return QString::number(serie % 10) + QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')); }

QString Nombre(int i) { return QStringLiteral("APELLIDO%1 SEGUNDO NOMBRE").arg(i); }

// A line of the import file for a physical person of the issuer.
QString Linea(int serie, int i) {
  QStringList c;
  for (int n = 1; n <= 33; ++n) c << QString();
  c[0] = QStringLiteral("010");
  c[1] = Documento(serie, i);
  c[3] = QStringLiteral("CALLE %1").arg(i);
  c[11] = QStringLiteral("KT");
  c[12] = QStringLiteral("APELLIDO%1").arg(i);
  c[13] = QStringLiteral("SEGUNDO");
  c[14] = QStringLiteral("NOMBRE");
  c[18] = QStringLiteral("19800101");
  c[29] = QStringLiteral("1");
  return c.join(QLatin1Char(','));
}

QString Q(const QString& t) { return ModUtil::EncierreEnComillas(t); }

QString Primera(const QString& sql) {
  ModUtil::EjecuteSql(sql);
  const QString v = Funciones_Varias::HayFila() ? Funciones_Varias::DevuelvaColumna(1) : QString();
  ModUtil::CanceleResultados();
  return v;
}

// The statements of one line as the screen sends them, the issuer link with the number read back.
void Sentencias(int serie, int i) {
  const QString s = QStringLiteral("\r\n"), doc = Documento(serie, i);
  const QString busqueda = QStringLiteral("select num_acc,nom_acc from marbo..CACCIONI") + s + "where tip_per='010'" + s +
                           "and num_ced=" + Q(doc);
  Primera(busqueda);
  ModUtil::EjecuteSql(QStringLiteral("execute marbo..sp_Alta_CACCIONI ") + s + "@tip_per='010'," + s + "@num_ced=" + Q(doc) +
                      "," + s + "@representante=NULL," + s + "@num_acc=''," + s + "@nom_acc=" + Q(Nombre(i)) + "," + s +
                      "@dir_acc=" + Q(QStringLiteral("CALLE %1").arg(i)) +
                      ",@apa_pos=NULL,@tel_hab=NULL,@tel_ofi1=NULL,@tel_ofi2=NULL,@num_fax1=NULL,@num_fax2=NULL,"
                      "@dir_int=NULL,@cod_pai='KT',@apellido1=" + Q(QStringLiteral("APELLIDO%1").arg(i)) +
                      ",@apellido2='SEGUNDO',@nombres='NOMBRE',@estado=NULL,@fecha_ingreso=NULL,@exento=0,"
                      "@oficio_exento=NULL,@fecha_ven_oficio=NULL,@fecha_nacimiento='19800101',@timestamp=NULL" + s +
                      ", @sistema='VORTA', @cod_pro='CIMAACCI', @usuario='EMIALIM', @nem_emp='ALIMS', @datos_antes=null");
  ModUtil::CanceleResultados();
  const QString numero = Primera(QStringLiteral("select num_acc from marbo..CACCIONI where tip_per='010'") + s +
                                 "and num_ced=" + Q(doc));
  Primera(QStringLiteral("execute marbo..sp_Alta_CACCIEMI") + s + " @num_acc=" + Q(numero) + s + ",@nem_emi='ALIMS'" + s +
          ",@pago_dividendos='1'" + s + ",@cuenta=null" + s + ",@banco=null" + s + ",@sistema='VORTA'" + s +
          ",@cod_pro='CIMAACCI'" + s + ",@nem_emp='ALIMS'" + s + ",@usuario='EMIALIM'");
  Primera(QStringLiteral("select nem_dep,nem_suc,cod_cta+cod_sub,isnull(des_cta,''),isnull(des_suc,'')") + s +
          "from marbo..CECUENTA" + s + "where num_acc=" + Q(numero) + s + "and 1=0" + s +
          "order by nem_dep,nem_suc,cod_cta,cod_sub");
  Primera(QStringLiteral("select e.nem_emi, e.nom_emi, r.pago_dividendos, r.cuenta, r.banco") + s +
          "from marbo..CEMISORE e, marbo..CACCIEMI r" + s + "where e.nem_emi=r.nem_emi" + s + "and r.num_acc=" + Q(numero) +
          s + "and r.nem_emi='ALIMS'" + s + "order by e.nem_emi");
  Primera(QStringLiteral("select nom_acc,num_acc") + s + "from marbo..CACCIONI" + s + "where tip_per='010'" + s +
          "and num_ced=" + Q(doc));
}

void ImportacionAccionistas(benchmark::State& estado) {
  static QTemporaryDir carpeta;
  static const bool preparada = [] {
    bench::PrepareDemo(carpeta, "select 1\ngo\n", "register", bench::kEmisorAlims);
    return true;
  }();
  benchmark::DoNotOptimize(preparada);
  CIMAACCI pantalla;
  int serie = 2;
  bench::Compare(
      estado,
      [&] {
        const int propia = serie++;
        QFile f(carpeta.filePath(QStringLiteral("ACCALIMS.TXT")));
        if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("bench file not written");
        for (int i = 0; i < kLineas; ++i) f.write((Linea(propia, i) + QStringLiteral("\r\n")).toUtf8());
        f.close();
        pantalla.ImporteArchivo(f.fileName());
        if (pantalla.Accionistas->CantidadFilas() != kLineas) throw std::runtime_error("import: lines refused");
        return kLineas;
      },
      [&] {
        const int propia = serie++;
        for (int i = 0; i < kLineas; ++i) Sentencias(propia, i);
        return static_cast<std::size_t>(kLineas);
      });
}
BENCHMARK(ImportacionAccionistas)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace accionistas_bench_cpp

int main(int argc, char** argv) { return bench::Principal(argc, argv); }
