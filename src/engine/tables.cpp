// Fine-angle sine, tangent and arctangent tables, built at start-up.
//
// Each table follows one rounding rule (angles through single precision,
// functions in double precision, truncation toward zero), and a handful of
// entries the game has always used differ from the rule; those are listed
// below and applied after the rule so that demos replay bit for bit.
#include <math.h>

#include <tables.h>

fixed_t finesine[5 * FINEANGLES / 4];
fixed_t *const finecosine = &finesine[FINEANGLES / 4];
fixed_t finetangent[FINEANGLES / 2];
angle_t tantoangle[SLOPERANGE + 1];

struct fixed_exception_t { int index; fixed_t value; };
struct angle_exception_t { int index; angle_t value; };

static const fixed_exception_t sine_exceptions[] = {
  { 863,  40300},
  {7947, -12217},
};

static const fixed_exception_t tangent_exceptions[] = {
  {  47, -1798063},
  { 156,  -543354},
  {3939,   543354},
  {4048,  1798063},
};

static const angle_exception_t tantoangle_exceptions[] = {
  {  23,   7676435}, {  36,  12014558}, { 115,  38343524}, { 136,  45326456},
  { 272,  90257792}, { 277,  91897200}, { 599, 194504352}, { 627, 203081456},
  { 652, 210684384}, { 719, 230793152}, { 726, 232870960}, { 743, 237898416},
  { 979, 304812320}, {1220, 367248192}, {1243, 372886304}, {1475, 426657184},
  {1497, 431467616}, {1542, 441154880}, {1545, 441793472}, {1559, 444761696},
  {1563, 445606176}, {1570, 447080192}, {1594, 452097152}, {1623, 458083744},
  {1719, 477321184}, {1773, 487758912}, {1786, 490231328}, {1913, 513582432},
  {1975, 524468512},
};

static void build_tables(void)
{
  const double pi = 3.14159265358979323846;

  for (int i = 0; i < 5 * FINEANGLES / 4; i++) {
    double a = (double)(float)((i + 0.5) * 2 * pi / FINEANGLES);
    finesine[i] = (fixed_t)(sin(a) * 65536.0);
  }
  for (const fixed_exception_t &e : sine_exceptions)
    finesine[e.index] = e.value;

  for (int i = 0; i < FINEANGLES / 2; i++) {
    double a = (double)(float)((i - FINEANGLES / 4 + 0.5) * 2 * pi / FINEANGLES);
    finetangent[i] = (fixed_t)(float)(tan(a) * 65536.0);
  }
  for (const fixed_exception_t &e : tangent_exceptions)
    finetangent[e.index] = e.value;

  for (int i = 0; i <= SLOPERANGE; i++) {
    double a = atan((double)i / SLOPERANGE) * 2147483648.0 / pi;
    tantoangle[i] = (angle_t)(float)a;
  }
  for (const angle_exception_t &e : tantoangle_exceptions)
    tantoangle[e.index] = e.value;
}

// Built before main, so every unit may read the tables from the start.
static const struct tables_builder_t {
  tables_builder_t() { build_tables(); }
} tables_builder;

int SlopeDiv(unsigned num, unsigned den)
{
  if (den < 512)
    return SLOPERANGE;
  unsigned ans = (num << 3) / (den >> 8);
  return ans <= SLOPERANGE ? (int)ans : SLOPERANGE;
}
