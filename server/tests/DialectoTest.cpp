// Every kind of statement of catalog/dialect.md against the fixture: the column names and the
// rows that come back, with the exact padded text where the Parts read it by position.
#include <gtest/gtest.h>

#include "server/tests/Fixture.h"

namespace dialecto_test_cpp {

using namespace servidor;
using pruebas_servidor::CreeServidorFixture;

using Filas = std::vector<std::vector<std::string>>;

// One row of the table: a name, a batch to run, and the column names and rows it must give back.
// The entries in kCasos fill it by position with nested braces, so changing the order of the
// members means changing the entries too. The two const char* members own nothing. They point at
// string literals, which live as long as the program, so copies of a Caso made by the test
// framework stay valid.
struct Caso {
  // Becomes the last part of the test's name, so it must be unique in the table and use letters,
  // digits and underscores. GoogleTest stops at registration when two parameters share a name or
  // one holds another character such as a blank or a hyphen. It must not be null either, since it
  // is both streamed and turned into a std::string.
  const char* nombre;
  // The whole batch as a client would send it, with statements parted by \r\n. Where a case
  // changes data, the change comes first and a closing select reads back its effect, because what
  // is compared is a result set. In set_rowcount_delete, for example, the limit of 1 lets the
  // delete remove one of the three banks like 'B%'. The limit is then lifted with 0, and the count
  // over the four original banks gives 3.
  const char* sql;
  // Names in select order. An expression without an alias has the empty name, so {""} means one
  // unnamed column. A name keeps the letter case written in the query, not the case used elsewhere
  // for the same column: descriptorenum and DescriptorEnum are asked for in two cases and come
  // back as each was typed. A qualifier is dropped, so c.num_ope answers num_ope, and repeated
  // names stay repeated, as with nom_acc twice in outer_join_con_exists_de_emisor.
  std::vector<std::string> columnas;
  // Rows in the order they must arrive, with each value as text. A null and an empty text both
  // read as "", so a case that must tell them apart has to do it in its SQL, for example with
  // isnull. {} means no rows at all, while {{""}} means one row whose single value is empty or
  // null. Fixed-width char values keep their padding: nem_ban is five wide, so BCR is written "BCR
  // ".
  Filas filas;
};

// Lets GoogleTest show a failing parameter by its name. Without this operator it would fall back
// to dumping the bytes of the struct, pointers included. It has to stay in the namespace of Caso,
// because the framework finds it through argument-dependent lookup.
std::ostream& operator<<(std::ostream& o, const Caso& c) { return o << c.nombre; }

// The expected values depend on the fixture's rows and on its clock, which the cases show standing
// at 5 March 2024, 14:07:09.123. So dateadd with +30 days gives 20240404, and datediff from the 1
// March instruction gives 4. A change to either makes many entries wrong at once. Several cases
// work as pairs around a limit: between '20240301' and '20240302' counts 1 instruction, as the
// second date means midnight, while the range ending at '20240302 23:59:59' counts 2.
const Caso kCasos[] = {
    // db..object names and the current database
    {"db_objeto", "select des_ban from marbo..CEBANCAN where nem_ban='BCR'", {"des_ban"}, {{"Banco de Costa Rica"}}},
    {"use_y_sin_calificar", "use custodia\r\nselect cod_custodio,num_cuenta from INT_PARAMETRO where llave=0",
     {"cod_custodio", "num_cuenta"}, {{"1", "CL001     "}}},
    {"mayusculas_en_nombres", "select descriptorenum from CUSTODIA..inter_descriptores where category = 10 and descriptorid = '1'",
     {"descriptorenum"}, {{"ENUM_UNO"}}},
    {"identificadores_mixtos", "select DescriptorEnum from custodia..INTER_DESCRIPTORES where Category = 10 and DescriptorId = '1'",
     {"DescriptorEnum"}, {{"ENUM_UNO"}}},
    // convert with styles
    {"convert_103", "select convert(char(10),e.fec_emi,103) from marbo..CEMISION e where e.cod_emi='CRBCCR0B1234'",
     {""}, {{"15/01/2023"}}},
    {"convert_112_qbe", "select cod_emi from marbo..CEMISION where convert(char(8),fec_emi,112)='20230115'",
     {"cod_emi"}, {{"CRBCCR0B1234"}}},
    {"convert_9", "select convert(char(26),getdate(),9)", {""}, {{"Mar  5 2024  2:07:09:123PM"}}},
    {"convert_109_27", "select convert(char(10),getdate(),103),convert(char(27),getdate(),109)", {"", ""},
     {{"05/03/2024", "Mar  5 2024  2:07:09:123PM "}}},
    {"convert_108_8", "select convert(char(8),getdate(),108), convert(char(8),getdate(),8)", {"", ""}, {{"14:07:09", "14:07:09"}}},
    {"convert_estilos",
     "select convert(char(8),fec_ven,1), convert(char(8),fec_ven,3), convert(char(6),fec_ven,12), convert(char(10),fec_ven,101), "
     "convert(char(10),fec_ven,105), convert(char(10),fec_ven,111), convert(char(8),fec_ven,112) from marbo..CEMISION where nem_emi='G'",
     {"", "", "", "", "", "", ""}, {{"03/01/24", "01/03/24", "240301", "03/01/2024", "01-03-2024", "2024/03/01", "20240301"}}},
    {"convert_105_comparado", "select count(*) from marbo..CEMISION where convert(char(10),fec_ven,105) = '01-03-2024'", {""}, {{"1"}}},
    {"convert_varchar", "select convert(varchar,a.instruccion)+'.'+convert(varchar,a.cod_custodio) from custodia..INT_INSTRUCCION a where instruccion=5",
     {""}, {{"5.1"}}},
    {"convert_numeric", "select convert(numeric(28,5),monto) from custodia..INT_INSTRUCCION where instruccion=5", {""}, {{"1000.50000"}}},
    {"convert_int_texto", "select convert(int, conse) - 1 from marbo..CETITULO where num_tit='000000000002'", {""}, {{"1"}}},
    {"right_relleno", "select right('000' + convert(varchar(3),(convert(int,conse) - 1)),3) from marbo..CETITULO where num_tit='000000000002'",
     {""}, {{"001"}}},
    {"substring_convert", "select num_tit from marbo..CETITULO where convert(int,SUBSTRING(num_amo,1,6))+convert(int,SUBSTRING(num_amo,7,6)) = 0 order by num_tit",
     {"num_tit"}, {{"000000000001"}, {"000000000002"}, {"000000000003"}}},
    {"datetime_por_defecto", "select fec_emi from marbo..CEMISION where nem_emi = 'G'", {"fec_emi"}, {{"Mar  1 2022 10:30:00:000AM"}}},
    // alias forms
    {"alias_igual", "select TIPO, NOMINAL=convert(numeric(28,5),NOMINAL) from custodia..INT_INST_CLEARSTREAM", {"TIPO", "NOMINAL"}, {}},
    {"alias_igual_fecha", "select fecha1 = convert(char(10),c.fec_ven,103) from marbo..CEMISION c where c.nem_emi='BCCR' order by fecha1",
     {"fecha1"}, {{"15/01/2025"}}},
    // substring: a start before the first character or after the last answers '', not null
    {"substring_fuera", "select isnull(substring('PR', 0, 1), 'O'), substring('PR', 1, 1), substring('PR', 2, 1), "
     "isnull(substring('PR', 3, 1), 'O'), substring('PRUEBA', 2, 10), isnull(substring('', 1, 2), 'V')",
     {"", "", "", "", "", ""}, {{"", "P", "R", "", "RUEBA", ""}}},
    // a length of any size reads to the end (the sanitized build checks no overflow on the way)
    {"substring_largo_maximo", "select substring('abcdefgh', 7, 9223372036854775807), "
     "substring('añejo', 2, 9223372036854775807)", {"", ""}, {{"gh", "ñejo"}}},
    {"alias_as_cadena", "select substring(v.num_cuenta,3,3) as 'Cuenta', v.num_cuenta as 'CuentaLarga' from custodia..INT_CUENTA_CUSTODIO v where v.cod_custodio = 2",
     {"Cuenta", "CuentaLarga"}, {{"001", "EU001     "}}},
    {"alias_suelto", "select nem_dep dep, nem_suc from marbo..CEDEPOSI where nem_dep='XYZ'", {"dep", "nem_suc"}, {{"XYZ", "001"}}},
    // + concatenates text and adds numbers
    {"concat_en_where", "select des_cta from marbo..CECUENTA where cod_cta+cod_sub='001002'", {"des_cta"}, {{"Cuenta uno"}}},
    {"concat_char_relleno", "select num_cuenta + ' - ' + nom_cuenta from custodia..INT_CUENTA_CUSTODIO where cod_custodio = 2",
     {""}, {{"EU001      - Cuenta Euro"}}},
    {"concat_nulo_vacio", "select des_cta+des_suc from marbo..CECUENTA where nem_dep='ABC' and cod_cta+cod_sub='003001' and estado in('A','S')",
     {""}, {{"Cuenta tres"}}},
    {"concat_nulo_nulo", "select des_suc + des_suc from marbo..CECUENTA where cod_cta='003'", {""}, {{""}}},
    {"concat_guion", "select nem_dep+'-'+nem_suc from marbo..CEDEPOSI where nem_dep='ABC' order by 1", {""}, {{"ABC-001"}, {"ABC-002"}}},
    {"suma_numeros", "select cod_custodio + instruccion from custodia..INT_INSTRUCCION where instruccion = 6", {""}, {{"8"}}},
    {"aritmetica", "select c.monto - 0.50 * 2 from custodia..INT_INSTRUCCION c where c.instruccion=5", {""}, {{"999.50"}}},
    {"aritmetica_dinero", "select sum(c.val_fa + c.val_fa - c.val_fa) from marbo..CETITULO c where c.num_ope='000000000123'", {""}, {{"300.00"}}},
    {"clave_paginada", "select num_tit from marbo..CETITULO d where d.num_tit + d.conse > '000000000001001' order by num_tit",
     {"num_tit"}, {{"000000000002"}, {"000000000003"}}},
    // getdate, dateadd, datediff
    {"dateadd", "select convert(char(8), dateadd (dd,+30,getdate()), 112)", {""}, {{"20240404"}}},
    {"datediff", "select DateDiff(Day, fecha, getdate()) from custodia..INT_INSTRUCCION where instruccion = 5", {""}, {{"4"}}},
    {"fecha_con_hora_texto", "select count(*) from custodia..INT_INSTRUCCION where fecha >= '20240301 00:00:00' and fecha <= '20240302 23:59:59'",
     {""}, {{"2"}}},
    {"fecha_yyyymmdd", "select num_ope from marbo..CEOPENDI where fec_ope = '20240105'", {"num_ope"}, {{"000000000123"}}},
    {"fecha_hoy", "select count(*) from custodia..INT_INSTRUCCION where convert(char(8),fecha,112)<=convert(char(8),getdate(),112)", {""}, {{"3"}}},
    {"isnull_fecha_texto", "select convert(char(10),ISNULL(fec_exp,'19000101'),103) from seguridad..SEUSUARI where cod_usu='LUIS'",
     {""}, {{"01/01/1900"}}},
    // holdlock, @@rowcount
    {"holdlock", "select nom_custodio from custodia..INT_CUSTODIO holdlock  where cod_custodio=1", {"nom_custodio"}, {{"Clearstream"}}},
    {"rowcount", "update custodia..INT_INSTRUCCION set impresa='N' where cod_custodio=1\r\nselect @@rowcount", {""}, {{"2"}}},
    // union
    {"union_all_parentesis", "select nem_ban from marbo..CEBANCAN where nem_ban='BCR' union all(\r\n select nem_ban from marbo..CEBANCAN where nem_ban='BAC')\r\norder by 1",
     {"nem_ban"}, {{"BAC  "}, {"BCR  "}}},
    {"union_not_exists", "select nem_emi from marbo..CEMISORE where estado='A' union select e.nem_emi from marbo..CEMISORE e where e.estado='I' "
     "and not exists(select 1 from marbo..CEMISION m where m.nem_emi = e.nem_emi) order by 1",
     {"nem_emi"}, {{"BCCR  "}, {"G     "}, {"ICE   "}}},
    // old outer joins
    {"outer_join_viejo", "select i.instruccion, en.descripcion from custodia..INT_INSTRUCCION i, custodia..INT_TIPO_INSTRUCCION en "
     "where i.cod_custodio*=en.cod_custodio and i.cod_instruccion*=en.cod_instruccion order by i.instruccion",
     {"instruccion", "descripcion"}, {{"5", "Compra"}, {"6", ""}, {"7", "Venta"}}},
    {"outer_join_filtro_interior", "select i.instruccion, en.descripcion from custodia..INT_INSTRUCCION i, custodia..INT_TIPO_INSTRUCCION en "
     "where i.cod_custodio*=en.cod_custodio and i.cod_instruccion*=en.cod_instruccion and en.descripcion = 'Venta' order by i.instruccion",
     {"instruccion", "descripcion"}, {{"5", ""}, {"6", ""}, {"7", "Venta"}}},
    {"outer_join_derecho", "select i.instruccion, en.descripcion from custodia..INT_TIPO_INSTRUCCION en, custodia..INT_INSTRUCCION i "
     "where en.cod_custodio=*i.cod_custodio and en.cod_instruccion=*i.cod_instruccion order by i.instruccion",
     {"instruccion", "descripcion"}, {{"5", "Compra"}, {"6", ""}, {"7", "Venta"}}},
    {"outer_join_cadena_isnull", "select isnull(c.num_acc,''),isnull(a.nem_emi,''),isnull(e.nom_emi,'') "
     "from marbo..CACCIONI c, marbo..CACCIEMI a, marbo..CEMISORE e where c.num_acc*=a.num_acc and a.nem_emi*=e.nem_emi and c.tip_per = 'J'",
     {"", "", ""}, {{"0000000003", "      ", ""}}},
    // The registration form's outer joins with the register's fixed condition appended: the
    // condition's own "r" (an issuer's) and "c" (a depositant's) are the subquery's tables, not
    // the outer ones of the same names.
    {"outer_join_con_exists_de_emisor",
     "select a.nom_acc, r.nom_acc from marbo..CACCIONI a, marbo..CACCIONI r\r\nwhere a.num_acc *= r.num_acc\r\n"
     "and exists (select 1 from marbo..CACCIEMI r\r\n        where r.num_acc=a.num_acc\r\n        and r.nem_emi='BCCR')"
     "\r\n\r\norder by a.nom_acc",
     {"nom_acc", "nom_acc"}, {{"Ana Mora", "Ana Mora"}}},
    {"outer_join_con_exists_de_depositante",
     "select a.nom_acc, isnull(c.nem_emi, '') from marbo..CACCIONI a, marbo..CACCIEMI c\r\nwhere a.num_acc *= c.num_acc\r\n"
     "and exists (select 1 from marbo..CECUENTA c\r\n        where c.nem_dep='ABC'\r\n        and c.estado='S')"
     "\r\n\r\norder by a.nom_acc, 2",
     {"nom_acc", ""}, {{"Ana Mora", "BCCR  "}, {"Ana Mora", "G     "}, {"Empresa SA", "      "}, {"Luis Pérez", "G     "}}},
    {"outer_join_sin_condiciones_del_registro",
     "select a.nom_acc from marbo..CACCIONI a, marbo..CACCIEMI e\r\nwhere a.num_acc *= e.num_acc\r\nand 1=1\r\n"
     "order by a.nom_acc",
     {"nom_acc"}, {{"Ana Mora"}, {"Ana Mora"}, {"Empresa SA"}, {"Luis Pérez"}}},
    {"left_join_con_coma", "select a.instruccion, b.nom_custodio from custodia..INT_INSTRUCCION a LEFT JOIN custodia..INT_CUSTODIO b "
     "on a.cod_custodio = b.cod_custodio, custodia..INT_PARAMETRO x where x.llave = 0 order by 1",
     {"instruccion", "nom_custodio"}, {{"5", "Clearstream"}, {"6", "Euroclear"}, {"7", "Clearstream"}}},
    // exists / in
    {"exists", "select nom_acc from marbo..CACCIONI a where exists (select 1 from marbo..CACCIEMI e where e.nem_emi='G' and e.num_acc=a.num_acc) order by nom_acc",
     {"nom_acc"}, {{"Ana Mora"}, {"Luis Pérez"}}},
    {"in_subconsulta", "select instruccion from custodia..INT_INSTRUCCION where cod_custodio in (select cod_custodio from custodia..INT_CUENTA_CUSTODIO where depositante = 'XYZ')",
     {"instruccion"}, {{"6"}}},
    {"not_in_lista", "select instruccion from custodia..INT_INSTRUCCION where cod_instruccion not in ('1C','1D','1F','1R','31')", {"instruccion"}, {{"7"}}},
    {"subconsulta_escalar", "select instruccion from custodia..INT_INSTRUCCION where convert(char(8),fecha,112) = (select convert(char(8),max(fecha), 112) from custodia..INT_INSTRUCCION)",
     {"instruccion"}, {{"7"}}},
    // group by / having
    {"having", "select c.num_ope, sum(c.val_fa) from marbo..CETITULO c group by c.num_ope having sum(c.val_fa-100)>0", {"num_ope", ""},
     {{"000000000123", "300.00"}}},
    {"having_sin_calificar", "select c.num_ope, sum(c.val_fa) from marbo..CETITULO c, marbo..CEOPENDI o where c.num_ope = o.num_ope "
     "group by c.num_ope having sum(sal_pen)>0", {"num_ope", ""}, {{"000000000123", "300.00"}}},
    {"group_by_extension", "select num_ope, con_ope, convert(char(8),fec_asi,112) from marbohis..CEOPEDENHIS group by num_ope "
     "having fec_asi=max(fec_asi) order by fec_asi, num_ope",
     {"num_ope", "con_ope", ""}, {{"000000000124", "001", "20240103"}, {"000000000123", "002", "20240106"}}},
    {"group_by_expresion", "select num_ope, convert(char(6),fec_asi,112), sum(can_tit) from marbohis..CEOPEDENHIS "
     "group by num_ope, convert(char(6),fec_asi,112) order by num_ope, convert(char(6),fec_asi,112)",
     {"num_ope", "", ""}, {{"000000000123", "202401", "8"}, {"000000000124", "202401", "7"}}},
    {"group_by_min", "select min(nem_suc), tip_dep from marbo..CEDEPOSI where nem_dep='ABC' group by tip_dep", {"", "tip_dep"}, {{"001", "PTO"}}},
    {"agregados", "select max(instruccion),sum(monto),min(monto), count(*), avg(monto) from custodia..INT_INSTRUCCION", {"", "", "", "", ""},
     {{"7", "1250.60", "0.10", "3", "416.866667"}}},
    {"round_sum", "select round(sum(monto),1) from custodia..INT_INSTRUCCION", {""}, {{"1250.60"}}},
    {"min_sin_group", "select min(nem_suc) from marbo..CEDEPOSI where nem_dep='ABC'", {""}, {{"001"}}},
    {"distinct", "select distinct nom_dep from marbo..CEDEPOSI where nem_dep='ABC'", {"nom_dep"}, {{"Depositante ABC"}}},
    // like, between, comparisons, case
    {"like_prefijo", "select nem_ins from marbo..CEINSTRU where lower(nom_ins) like 'bono%'", {"nem_ins"}, {{"bem   "}}},
    {"like_apostrofo", "select des_ban from marbo..CEBANCAN where des_ban like '%O''B%'", {"des_ban"}, {{"O'Brien Bank"}}},
    {"like_corchetes", "select nem_ban from marbo..CEBANCAN where nem_ban like 'B[AN]%' order by 1", {"nem_ban"}, {{"BAC  "}, {"BNCR "}}},
    {"like_guion_bajo", "select nem_dep from marbo..CEDEPOSI where estado like '_' and nem_suc like '00_' and tip_dep like 'P_O' order by nem_suc",
     {"nem_dep"}, {{"ABC"}, {"ABC"}}},
    {"like_blanco", "select count(*) from marbo..CEBANCAN where nem_ban like '% %'", {""}, {{"0"}}},
    {"like_mayusculas", "select count(*) from marbo..CEPAISES where nom_pai like 'C%'", {""}, {{"0"}}},
    {"between", "select nem_ban from marbo..CEBANCAN where nem_ban between 'A' and 'BC' order by 1", {"nem_ban"}, {{"BAC  "}}},
    {"mayor_igual", "select count(*) from marbo..CEBANCAN where nem_ban >= 'BN'", {""}, {{"2"}}},
    {"distinto", "select count(*) from marbo..CEDEPOSI where tip_dep!='PTO'", {""}, {{"1"}}},
    {"is_null", "select num_cuenta from custodia..INT_CUENTA_CUSTODIO where depositante is null", {"num_cuenta"}, {{"CL002     "}}},
    {"minusculas_binario", "select nem_ins from marbo..CEINSTRU where lower(nem_ins)=nem_ins", {"nem_ins"}, {{"bem   "}}},
    {"charindex_minusculas", "select nem_ins from marbo..CEINSTRU i where charindex(lower(i.nem_ins),i.nem_ins) > 0", {"nem_ins"}, {{"bem   "}}},
    // A padded code is sought without its trailing blanks, while like still sees them.
    {"charindex_relleno_y_like",
     "select charindex(convert(char(5),'ACOM'),'ACOMACOM$APREAPRE$'), charindex(lower(convert(char(5),'ACOM')),convert(char(5),'ACOM')), "
     "charindex(lower(convert(char(5),'tbill')),convert(char(5),'tbill')), charindex(convert(char(1),''),'a b'), "
     "case when convert(char(1),'') like '% %' then 1 else 0 end, case when convert(char(5),'ACOM') like '% %' then 1 else 0 end",
     {"", "", "", "", "", ""}, {{"1", "0", "1", "2", "1", "0"}}},
    {"charindex_lista", "select count(*) from marbo..CETITULO c where charindex(c.ind_imp, '01') > 0", {""}, {{"3"}}},
    {"ltrim_rtrim", "select nem_ban from marbo..CEBANCAN where ltrim(rtrim(nem_ban))='BCR'", {"nem_ban"}, {{"BCR  "}}},
    {"char_ignora_blancos", "select count(*) from marbo..CEBANCAN where nem_ban = 'BCR   '", {""}, {{"1"}}},
    {"or_parentesis", "select count(*) from marbo..CEDEPOSI where (tip_dep = 'BAN' or estado = 'A') and nem_suc = '001'", {""}, {{"2"}}},
    {"constante_falsa", "select nem_dep from marbo..CEDEPOSI where nem_dep = 'ABC' and 1=0", {"nem_dep"}, {}},
    {"pegado", "select 1 from marbo..CETITULO where num_ope='000000000123'and conse =  '001'", {""}, {{"1"}}},
    {"palabras_mayusculas", "SELECT convert(char(10),getdate(),103)", {""}, {{"05/03/2024"}}},
    {"count_mayusculas", "Select COUNT(*)  from marbo..CEBANCAN WHERE nem_ban='BCR'", {""}, {{"1"}}},
    {"order_lower", "select nom_pai from marbo..CEPAISES order by lower(nom_pai)", {"nom_pai"}, {{"Argentina"}, {"brasil"}, {"costa Rica"}}},
    {"order_desc", "select convert(char(10),fecha,103) from custodia..INT_INSTRUCCION order by fecha desc", {""},
     {{"03/03/2024"}, {"02/03/2024"}, {"01/03/2024"}}},
    {"isnull", "select isnull(des_cta,''),isnull(des_suc,'') from marbo..CECUENTA where cod_cta='003'", {"", ""}, {{"Cuenta tres", ""}}},
    {"upper", "select upper(nom_pai) from marbo..CEPAISES where cod_pai = 'CRI'", {""}, {{"COSTA RICA"}}},
    {"case", "select case when mon_ins = '01' then 'COLONES' else 'DOLARES' end from marbo..CEINSTRU where nem_ins = 'TPS'", {""}, {{"DOLARES"}}},
    // catalogs
    {"sysdatabases", "select name from master..sysdatabases where name = 'marbo'", {"name"}, {{"marbo"}}},
    {"sysobjects", "select name from historico..sysobjects where type = 'U' and name = 'CEME2203'", {"name"}, {{"CEME2203"}}},
    // the monthly history selects of the operation queries
    {"historico_despues_del_movimiento",
     "select A.con_mov, isnull(B.num_ope,A.num_ope), isnull(B.nem_dep,A.nem_dep) from historico..CMOE2203 A, "
     "historico..CMOE2203 B where A.con_mov *= B.con_mov and A.fec_mov *= B.fec_mov and A.tip_mov *= B.tip_mov and "
     "A.ind_esp = 'A' and B.ind_esp = 'P' order by A.con_mov",
     {"con_mov", "", ""}, {{"0000000001", "000000000777", "XYZ  "}, {"0000000002", "000000000123", "ABC  "}}},
    {"historico_columnas_sin_alias",
     "select nem_dep, M.nem_ins, num_tit, nom_ins from historico..CEME2203 M, historico..CEMD2203 D, marbo..CEINSTRU I "
     "where M.nem_ins = I.nem_ins and M.num_ope = D.num_ope and M.fec_ope = D.fec_ope and num_cup = '000000000000' "
     "order by num_tit",
     {"nem_dep", "nem_ins", "num_tit", "nom_ins"},
     {{"ABC  ", "TP    ", "000000000001", "Título propiedad"}, {"ABC  ", "TP    ", "000000000002", "Título propiedad"}}},
    {"historico_suma_por_conversiones",
     "select 0, convert(char(8),M.fec_ope,112), nem_dep, round(sum(val_fa),2) from historico..CEME2203 M, "
     "historico..CEMD2203 D where M.num_ope = D.num_ope and num_cup = '000000000000' group by "
     "convert(char(8),M.fec_ope,112), nem_dep",
     {"", "", "nem_dep", ""}, {{"0", "20220301", "ABC  ", "300.010"}}},
    {"historico_llave_de_texto",
     "select d.num_tit + d.conse + d.num_cup from historico..CEMD2203 d where d.num_tit + d.conse + d.num_cup > "
     "'000000000001001000000000000' order by d.num_tit + d.conse + d.num_cup",
     {""}, {{"000000000001001000000000005"}, {"000000000002001000000000000"}}},
    // the monthly statement's history select: every row with its issue record's ISIN through the
    // outer join (null where none), or only the rows without an issue record
    {"historico_estado_con_emisiones",
     "select E.num_ope, convert(char(10),D.fec_ven,103), D.val_fa, null, 0, C.des_cta, S.num_isi from hist"
     "orico..CEME2110 E, historico..CEMD2110 D, marbo..CEINSTRU I, marbo..CECUENTA C, marbo..CEMISION S wh"
     "ere E.num_ope = D.num_ope and E.fec_ope = D.fec_ope and E.nem_ins = I.nem_ins and E.nem_dep = C.nem_"
     "dep and E.nem_suc = C.nem_suc and D.cod_cta = C.cod_cta and D.cod_sub = C.cod_sub and E.nem_emi *= S"
     ".nem_emi and E.nem_ins *= S.nem_ins and D.num_isi *= S.cod_emi and E.nem_dep = 'ABC' and E.nem_suc ="
     " '001' and I.mon_ins = '01' order by D.nem_lug, D.nem_cus, D.sub_cus, D.cod_cta, D.cod_sub, D.fec_ve"
     "n, D.num_tit",
     {"num_ope", "", "val_fa", "", "", "des_cta", "num_isi"},
     {{"000000000502", "01/01/1900", "10.50", "", "0", "Cuenta uno", ""},
      {"000000000501", "01/03/2024", "50000.13", "", "0", "Cuenta uno", "CRG0000B5678"}}},
    {"historico_estado_no_serializadas",
     "select E.num_ope, convert(char(10),D.fec_ven,103), D.val_fa, null, 0, C.des_cta, '' from historico.."
     "CEME2110 E, historico..CEMD2110 D, marbo..CEINSTRU I, marbo..CECUENTA C where E.num_ope = D.num_ope "
     "and E.fec_ope = D.fec_ope and E.nem_ins = I.nem_ins and E.nem_dep = C.nem_dep and E.nem_suc = C.nem_"
     "suc and D.cod_cta = C.cod_cta and D.cod_sub = C.cod_sub and not exists (select * from marbo..CEMISIO"
     "N where cod_emi = D.num_isi and nem_emi = E.nem_emi and nem_ins = E.nem_ins) and E.nem_dep = 'ABC' a"
     "nd E.nem_suc = '001' and I.mon_ins = '01' order by D.nem_lug, D.nem_cus, D.sub_cus, D.cod_cta, D.cod"
     "_sub, D.fec_ven, D.num_tit",
     {"num_ope", "", "val_fa", "", "", "des_cta", ""},
     {{"000000000502", "01/01/1900", "10.50", "", "0", "Cuenta uno", ""}}},
    {"select_estrella", "select * from seguridad..SEUSSIPE where cod_usu='ANA' and nemo_sis='VORTA'", {"cod_usu", "nemo_sis", "nemo_per"},
     {{"ANA", "VORTA", "ADMIN"}}},
    {"where_1_igual_2", "select * from custodia..INT_CUSTODIO where 1 = 2", {"cod_custodio", "nom_custodio", "estado"}, {}},
    {"vista", "select cuenta from custodia..vwCuentas where nem_dep='XYZ'", {"cuenta"}, {{"001001"}}},
    {"sin_from", "select 'x', 1 + 2, 'a' + 'b'", {"", "", ""}, {{"x", "3", "ab"}}},
    {"menos_menos", "select - -1, -(-2), - - - 3", {"", "", ""}, {{"1", "2", "-3"}}},
    {"comillas_dobles", "select \"texto entre comillas\"", {""}, {{"texto entre comillas"}}},
    // numbers
    {"numeric_escala", "select monto, tasa, activo from marbo..MONTOS order by id", {"monto", "tasa", "activo"},
     {{"10.01", "1.5", "1"}, {"-0.50", "0.1", "0"}}},
    {"money_redondeo", "select val_fa from marbo..CEOPENDI order by num_ope", {"val_fa"}, {{"1000.00"}, {"500.50"}}},
    // statements that change rows
    {"insert_y_select", "insert into bursatil..GEBITACO (sistema, cod_pro, fecha, hora, nemo_emp, usuario, datos) "
     "values ('VORTA','CIMAINST',getdate(),'140709','ABC','ANA',\"datos 'con' comillas\")\r\n"
     "select sistema, convert(char(8), fecha, 112), datos from bursatil..GEBITACO",
     {"sistema", "", "datos"}, {{"VORTA", "20240305", "datos 'con' comillas"}}},
    {"insert_fecha_mmddyyyy", "insert into custodia..INT_INST_CLEARSTREAM (TIPO, CUENTA, FECHA_CIERRE, ISIN, NOMINAL, NEGOCIADO) "
     "values ('C','CL001','03/15/2024','XS123',1000.5,999)\r\nselect convert(char(10),FECHA_CIERRE,103), NOMINAL from custodia..INT_INST_CLEARSTREAM",
     {"", "NOMINAL"}, {{"15/03/2024", "1000.5"}}},
    {"insert_defecto", "insert into custodia..INT_INSTRUCCION (instruccion, cod_custodio, monto) values (8, 1, 5)\r\n"
     "select impresa, monto from custodia..INT_INSTRUCCION where instruccion = 8", {"impresa", "monto"}, {{"N", "5.00"}}},
    {"update", "update custodia..INT_INSTRUCCION set impresa='S' where instruccion=5\r\nselect impresa from custodia..INT_INSTRUCCION where instruccion=5",
     {"impresa"}, {{"S"}}},
    {"update_from_mismo", "update seguridad..SEUSUARI set ult_ing=getdate() from seguridad..SEUSUARI where cod_usu='ANA'\r\n"
     "select convert(char(8), ult_ing, 112), convert(char(8), ult_ing, 108) from seguridad..SEUSUARI where cod_usu='ANA'",
     {"", ""}, {{"20240305", "14:07:09"}}},
    {"update_from_alias", "update marbo..CETITULO set ind_imp = '1' from marbo..CEOPENDI a, marbo..CEDETITU b, marbo..CETITULO c "
     "where a.num_ope = c.num_ope and b.num_ope = a.num_ope and a.est_ope = 'P'\r\n"
     "select num_tit, ind_imp from marbo..CETITULO order by num_tit",
     {"num_tit", "ind_imp"}, {{"000000000001", "1"}, {"000000000002", "1"}, {"000000000003", "1"}}},
    {"update_calificado", "update marbo..CEDETITU set ind_dev = 'S' where CEDETITU.num_ope = '000000000124'\r\n"
     "select ind_dev from marbo..CEDETITU order by num_ope", {"ind_dev"}, {{"N"}, {"S"}}},
    {"update_in_lista", "update custodia..INT_INSTRUCCION set estado = 'X' where instruccion in (5, 7)\r\n"
     "select count(*) from custodia..INT_INSTRUCCION where estado = 'X'", {""}, {{"2"}}},
    {"dos_updates", "update custodia..INT_INSTRUCCION set estado = 'Y' where instruccion = 5\r\n"
     "update custodia..INT_INSTRUCCION set estado = 'Y' where instruccion = 6\r\n"
     "select count(*) from custodia..INT_INSTRUCCION where estado = 'Y'", {""}, {{"2"}}},
    {"delete_sin_from", "delete custodia..INT_INSTRUCCION where instruccion=7\r\nselect count(*) from custodia..INT_INSTRUCCION", {""}, {{"2"}}},
    {"delete_sin_calificar", "use custodia\r\ndelete INT_CUENTA_CUSTODIO\r\nwhere num_cuenta='CL002'\r\nselect count(*) from INT_CUENTA_CUSTODIO",
     {""}, {{"2"}}},
    {"delete_con_join", "delete marbo..CEDETITU from marbo..CEDETITU a, marbo..CETITULO b where b.num_ope = a.num_ope and convert(int, b.est_tit) = 2\r\n"
     "select num_ope from marbo..CEDETITU", {"num_ope"}, {{"000000000123"}}},
    {"char_contra_numero", "select count(*) from marbo..CETITULO where conse = 1", {""}, {{"2"}}},
    {"between_fechas", "select count(*) from custodia..INT_INSTRUCCION where fecha between '20240301' and '20240302'", {""}, {{"1"}}},
    {"convert_varchar_numeric", "select convert(varchar(10), monto) + '|' from custodia..INT_INSTRUCCION where instruccion = 7", {""}, {{"0.10|"}}},
    {"top", "select top 2 nem_ban from marbo..CEBANCAN order by nem_ban desc", {"nem_ban"}, {{"OBR  "}, {"BNCR "}}},
    {"tabla_derivada", "select x.n from (select count(*) n from marbo..CEBANCAN) x", {"n"}, {{"4"}}},
    {"count_distinct", "select count(distinct nem_dep) from marbo..CEDEPOSI", {""}, {{"2"}}},
    {"estrella_calificada", "select b.* from marbo..CEBANCAN b where b.nem_ban = 'BAC'", {"nem_ban", "des_ban"}, {{"BAC  ", "BAC San José"}}},
    {"subconsulta_en_lista", "select c.nom_custodio, (select count(*) from custodia..INT_INSTRUCCION i where i.cod_custodio = c.cod_custodio) "
     "from custodia..INT_CUSTODIO c order by c.cod_custodio", {"nom_custodio", ""}, {{"Clearstream", "2"}, {"Euroclear", "1"}, {"Inactivo", "0"}}},
    {"insert_select", "insert into marbo..CEPAISES (cod_pai, nom_pai) select 'X' + substring(nem_dep, 1, 2), nom_dep from marbo..CEDEPOSI where nem_suc = '002'\r\n"
     "select cod_pai, nom_pai from marbo..CEPAISES where cod_pai like 'X%'", {"cod_pai", "nom_pai"}, {{"XAB", "Depositante ABC"}}},
    {"delete_from", "delete from marbo..CEPAISES where cod_pai = 'ARG'\r\nselect count(*) from marbo..CEPAISES", {""}, {{"2"}}},
    // text conversions without a length are 30 long
    {"convert_varchar_sin_largo", "select convert(varchar, 12.345), convert(char, 12.345) + '|', cast(12.345 as varchar), "
     "convert(varchar, replicate('x', 40))",
     {"", "", "", ""}, {{"12.345", "12.345                        |", "12.345", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}}},
    {"cast_char_sin_largo", "select cast(monto as char) + '|' from custodia..INT_INSTRUCCION where instruccion = 5", {""},
     {{"1000.50                       |"}}},
    // a char value holding only blanks still holds one for like
    {"like_codigo_blanco", "insert into marbo..CEPAISES (cod_pai, nom_pai) values (' ', 'sin código')\r\n"
     "select nom_pai from marbo..CEPAISES where cod_pai like '% %'", {"nom_pai"}, {{"sin código"}}},
    {"like_blanco_literal", "select count(*) from marbo..CEBANCAN where convert(char(1), '') like '% %' and nem_ban like 'B%'", {""}, {{"3"}}},
    // the style applies to a date converted from a literal
    {"convert_estilo_de_literal", "select convert(char(10), convert(datetime, '20240305'), 103), "
     "convert(char(8), convert(datetime, '03/15/2024 14:30'), 108), convert(char(8), cast('20241231' as datetime), 112)",
     {"", "", ""}, {{"05/03/2024", "14:30:00", "20241231"}}},
    // set rowcount
    {"set_rowcount", "set rowcount 2\r\nselect nem_ban from marbo..CEBANCAN order by nem_ban", {"nem_ban"}, {{"BAC  "}, {"BCR  "}}},
    {"set_rowcount_0", "set rowcount 1\r\nset rowcount 0\r\nselect nem_ban from marbo..CEBANCAN order by nem_ban", {"nem_ban"},
     {{"BAC  "}, {"BCR  "}, {"BNCR "}, {"OBR  "}}},
    {"set_rowcount_variable", "declare @n int select @n = 3\r\nset rowcount @n\r\nselect nem_ban from marbo..CEBANCAN order by 1",
     {"nem_ban"}, {{"BAC  "}, {"BCR  "}, {"BNCR "}}},
    {"set_rowcount_delete", "set rowcount 1\r\ndelete marbo..CEBANCAN where nem_ban like 'B%'\r\n"
     "set rowcount 0\r\nselect count(*) from marbo..CEBANCAN", {""}, {{"3"}}},
    {"set_rowcount_delete_unido", "create table #d (a int null)\r\ninsert #d values (1)\r\ninsert #d values (1)\r\n"
     "insert #d values (2)\r\nset rowcount 1\r\ndelete #d from #d, marbo..CEBANCAN b where #d.a = 1 and b.nem_ban = 'BCR'\r\n"
     "set rowcount 0\r\nselect a, count(*) from #d group by a order by a", {"a", ""}, {{"1", "1"}, {"2", "1"}}},
    {"set_rowcount_0_delete", "set rowcount 1\r\nset rowcount 0\r\ndelete marbo..CEBANCAN where nem_ban like 'B%'\r\n"
     "select count(*) from marbo..CEBANCAN", {""}, {{"1"}}},
    {"set_rowcount_filas_devueltas", "set rowcount 1\r\nselect count(*) from marbo..CEBANCAN where nem_ban in (select nem_ban from marbo..CEBANCAN)",
     {""}, {{"4"}}},
    // #tables and select into
    {"tabla_temporal", "create table #t (a int null, b char(3) null)\r\ninsert #t values (1, 'x')\r\nselect a, b from tempdb..#t",
     {"a", "b"}, {{"1", "x  "}}},
    {"select_into_temporal", "select nem_ban, des_ban into #bancos from marbo..CEBANCAN where nem_ban like 'B%'\r\n"
     "select count(*), max(nem_ban) from #bancos", {"", ""}, {{"3", "BNCR "}}},
    {"select_into_tipos", "select n = count(*), t = convert(char(4), 'ab'), m = sum(val_fa) into #x from marbo..CEOPENDI\r\n"
     "select n, t + '|', m from #x", {"n", "", "m"}, {{"2", "ab  |", "1500.50"}}},
    {"select_into_filas", "select * into #p from marbo..CEPAISES where cod_pai > 'B'\r\nselect @@rowcount", {""}, {{"2"}}},    // a batch whose first statement is a procedure's name without execute, one argument a line
    // (the register's confirm batch)
    {"procedimiento_sin_execute", "marbo..sp_CUST_fecha_hora\r\n @estilo=103", {"", ""}, {{"05/03/2024", "14:07:09"}}},
};

// Ties the test body to a Caso parameter, which the body reads through GetParam. GoogleTest builds
// a new object of this class for each case, so a member added here would start afresh each time.
// The server is therefore kept in a static of the test body and not in a member, which is what
// lets it live beyond one object.
class Dialecto : public ::testing::TestWithParam<Caso> {
 protected:
  // Does nothing, as the server is created on demand inside the test body. GoogleTest calls this
  // once before the first case of the suite, so anything put here would be shared by the cases and
  // not renewed between them. There is no matching teardown: the last server stays held by the
  // body's static pointer until the program ends.
  static void SetUpTestSuite() {}
};

// One body serves the whole table. It gets a server, opens a session, runs the batch, and then
// checks in this order: messages, presence of a result, column names, rows. The order helps in
// reading a failure, since a rejected statement is reported with its own message before the
// missing or different result that follows from it. The statics declared inside are shared by all
// the parameters, because the body is a single function run again for each one.
TEST_P(Dialecto, DevuelveColumnasYFilas) {
  // A reference is enough here: the framework owns the parameter and keeps it alive for the whole
  // test. It is const, so a case cannot alter the expectations of the table while it runs.
  const Caso& c = GetParam();
  // each case on a fresh fixture: cases that change rows do not disturb the others
  static std::shared_ptr<Servidor> srv;
  static int usos = 0;
  if (!srv || usos++ > 0) {
    // Gives up the old server before the next one is built. In an assignment the right-hand side
    // is evaluated first, so without this line the new server would be created under the same name
    // while this pointer still held the old one. The session of the earlier case is a local of
    // that run and has already gone out of scope by now.
    srv.reset();
    // The name passed is the same on each call, so successive servers of this suite are built
    // under one name, one after the other. The cases count on finding the fixture's starting data:
    // delete_from, for instance, removes ARG and expects 2 countries to be left, which holds only
    // if the table began with the three that order_lower lists.
    srv = CreeServidorFixture("dialecto");
  }
  // The session starts in master, which is why the batches name their tables in full, as in
  // marbo..CEBANCAN, or begin with a use statement, as use_y_sin_calificar does before it reads
  // INT_PARAMETRO. A new case with an unqualified table name needs its own use line. The session
  // is asked for again in each run, after the server is settled, so it belongs to the server now
  // held.
  auto s = srv->SesionAdministrador("master");
  // Runs all the statements of the case in one call, which the cases about state between
  // statements need. In rowcount, the update touches the two instructions of custodian 1, and the
  // select @@rowcount after it must answer 2. In set_rowcount_variable, @n is declared, set to 3
  // and used as the limit within the same batch. The output stays in a named local because the
  // messages and the result are both read from it down to the last check.
  SalidaLote out = s->EjecuteLote(c.sql);
  // Severities up to 10 are informational in Transact-SQL, so they pass and 11 is the first that
  // fails the case. ADD_FAILURE does not leave the function, so the loop goes on and a batch with
  // several errors shows them all. The checks below still run afterwards. The text from SqlDe is
  // added so that the failure can be read without looking up the entry in the table.
  for (const auto& m : out.Mensajes())
    if (m.severidad > 10) ADD_FAILURE() << "message " << m.numero << ": " << m.texto << "\nSQL: " << s->SqlDe(c.sql);
  // A pointer, because a batch may end without a result set, and that has to be told apart from a
  // result set with no rows. Cases such as constante_falsa and where_1_igual_2 expect the latter:
  // the condition is never true, yet the column names must still arrive. So a select that finds
  // nothing must not give null here.
  const ResultadoSql* r = out.Resultado();
  // This is the one fatal check. ASSERT_NE returns from the test at once, which keeps the two
  // comparisons below from going through a null pointer. Turning it into an EXPECT would let the
  // run continue into them.
  ASSERT_NE(r, nullptr) << s->SqlDe(c.sql);
  // Compares count, order and letter case together, since both sides are vectors of strings. It is
  // not fatal, so a wrong name does not hide what the rows look like. For insert_fecha_mmddyyyy
  // the expected names are "" for the convert and NOMINAL for the plain column, so an invented
  // name for the expression would fail here.
  EXPECT_EQ(r->nombres, c.columnas) << s->SqlDe(c.sql);
  // Compares the text exactly, so row order, trailing blanks and the number of decimals all count.
  // The average of the three amounts is 1250.60 / 3 and must read 416.866667. The subtraction
  // 1000.50 - 0.50 * 2 must read 999.50, not 999.5. In convert_109_27 the date takes 26
  // characters, so char(27) has to end in one blank. A case that returns several rows should order
  // them, or it depends on the order in which the server happens to find them. Accented text must
  // also match byte for byte.
  EXPECT_EQ(r->Tabla(), c.filas) << s->SqlDe(c.sql);
}

// Makes one test for each entry of kCasos, so adding an entry is all that a new case needs. The
// lambda puts the case's name in place of the running number GoogleTest would use, which gives
// names like Catalogo/Dialecto.DevuelveColumnasYFilas/convert_103. A single case can then be
// picked with a filter, and its name does not shift when entries are added above it. ValuesIn
// copies the entries, and the table has to be defined earlier in the file for it to be seen here.
INSTANTIATE_TEST_SUITE_P(Catalogo, Dialecto, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

}  // namespace dialecto_test_cpp
