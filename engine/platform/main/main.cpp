// The program's entry point; start-up proper lives in the engine.
int main()
{
    return 0;
}
