// Shares one Worker, built on the first call to TheWorker.
struct Worker
{
};

Worker& TheWorker()
{
    static Worker worker;
    return worker;
}
