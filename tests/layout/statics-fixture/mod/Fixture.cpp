/*
 * Sets static and constant declarations side by side in different places: functions, a nested
 * block, a class, a namespace, a string and a comment.
 */
#include <mutex>
#include <random>

int& Count()
{
    static int count = 0;
    return count;
}

struct Seen
{
    static int s_members; // not function-local
    static void Make();
    int count = 0;
};

Seen& Held()
{
    // Only the reference is static here; the object comes from ModuleState().
    static Seen& seen = ModuleState().Hold<Seen>();
    static const int LIMIT = 3;
    static constexpr int MOST = 4;
    static std::once_flag once;
    static std::mutex lock;
    const char* text = "static int quoted;"; // static int commented;
    return seen;
}

std::mt19937& Draws()
{
    if (true)
    {
        static std::mt19937 draws{7};
        return draws;
    }
}

namespace
{
constexpr int LIMIT = 3;
int g_draws = 0;
} // namespace

void Put(int into, const int& part = {}, int scale = 1);
